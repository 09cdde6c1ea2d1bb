/*
 * Builds the main window's menus once, in the constructor, and answers their entries with short
 * slots. The slots do no work of their own: they open a dialog on the window, hand an address to
 * the desktop's browser, or raise a zoom signal on GuiEditorSignalConnector. The translation
 * entries follow the open project through ProjectProxyGlobal, while the visibility of the help
 * entries is settled once, when the bar is built.
 */
#include "QuorMainMenuBar.h"

#include "ApplicationVersionChecker.h"
#include "AutoTranslator/AutoTranslatorDialog.h"
#include "ConnexionWalletHelper.h"
#include "CoreAppUrlUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "FactoryModuleApiTranslate.h"
#include "GeneralGui/MainWindow.h"
#include "MainToolBarAndMenu/MenuEdition.h"
#include "MainToolBarAndMenu/MenuFile.h"
#include "MainWindowMenuUtils.h"
#include "MessageBoxKalve.h"
#include "Project/ProjectProxyGlobal.h"
#include "SettingsProject/TrVoAppPreferencesDialog.h"
#include "TranslationMessageTool/Gui/MessageManagerDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

// The lookup needs both the context, here the dialog's class name, and the source text to match
// the translation file; when either differs, the source text itself shows in the menu.
QString messageToolTitle()
{
    return QCoreApplication::translate("MessageManagerDialog", "WebSite messages translation title");
}

QString autoTranslatorTitle()
{
    return QCoreApplication::translate("AutoTranslatorDialog", "title Auto Translator Dialog");
}

} // namespace

QuorMainMenuBar::QuorMainMenuBar(MainWindow *window, QUndoStack *undoStack,
                                 SceneEditorActionsHandler *actions)
    : QMenuBar(window)
{
    mMenuFile = new MenuFile(this, window);
    addMenu(mMenuFile);
    // Without an actions handler no Edit menu is added and mMenuEdition stays null, so callers of
    // menuEdition() have to test it.
    if (actions) {
        mMenuEdition = new MenuEdition(this, undoStack, actions, false);
        addMenu(mMenuEdition);
    }

    // Menus stand on the bar in the order of these calls, and each one must exist before entries
    // are added to it.
    mMenuTools = MainWindowMenuUtils::insertMenuTools(this);
    ConnexionWalletHelper::insertConnexionWalletAction(this, mMenuTools);
    MainWindowMenuUtils::insertPreferenceAction(mMenuTools, this, [this] { preferences(); });
    // The translation tools work on the open project.
    ProjectProxyGlobal::enableWhileProjectOpen(
        mMenuTools->addAction(messageToolTitle(), this, &QuorMainMenuBar::openMessageManagerDialog));
    // Asked only here: when it answers false, neither the separator nor the entry exists for the
    // life of this bar.
    if (FactoryModuleApiTranslate::autotranslationAvalableInApp()) {
        mMenuTools->addSeparator();
        ProjectProxyGlobal::enableWhileProjectOpen(
            mMenuTools->addAction(autoTranslatorTitle(), this, &QuorMainMenuBar::openAutoTranslatorDialog));
    }

    mMenuDisplay = MainWindowMenuUtils::insertMenuDisplay(this);
    QAction *in = mMenuDisplay->addAction(tr("Zoom In"), this, &QuorMainMenuBar::zoomIn);
    in->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Plus));
    QAction *out = mMenuDisplay->addAction(tr("Zoom Out"), this, &QuorMainMenuBar::zoomOut);
    out->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Minus));

    mMenuHelp = MainWindowMenuUtils::insertMenuHelp(this);
    MainWindowMenuUtils::insertVisitOfficialProductWebsiteAction(window, mMenuHelp);
    mMenuHelp->addSeparator();
    // Without the product's site, no entry leads to its pages.
    mMenuHelp->addAction(tr("Documentation"), this, &QuorMainMenuBar::openDocumentation)
        ->setVisible(!CoreAppUrlUtils::urlDocumentation().isEmpty());
    // With the entry above hidden, two separators follow each other; QMenu collapses neighbouring
    // separators by default, so no double line shows.
    mMenuHelp->addSeparator();
    mMenuHelp->addAction(tr("Contact us"), this, &QuorMainMenuBar::openContactForm)
        ->setVisible(!CoreAppUrlUtils::urlContactUs().isEmpty());
    mMenuHelp->addSeparator();
    ApplicationVersionChecker::insertCheckUpdateAction(window, mMenuHelp);
    MainWindowMenuUtils::insertAboutAction(mMenuHelp, this, [this] { about(); });
}

void QuorMainMenuBar::preferences()
{
    // Preferences and About are sheets of the same dialog; only the sheet it opens on differs.
    TrVoAppPreferencesDialog::execOnSheet(window(), ApplicationSettingsDialog::SHEET_PREFERENCE);
}

void QuorMainMenuBar::about()
{
    TrVoAppPreferencesDialog::execOnSheet(window(), ApplicationSettingsDialog::SHEET_ABOUT);
}

void QuorMainMenuBar::openMessageManagerDialog()
{
    MessageManagerDialog::showDialog(window());
}

void QuorMainMenuBar::openAutoTranslatorDialog()
{
    AutoTranslatorDialog::showDialog(window());
}

void QuorMainMenuBar::openDocumentation()
{
    // Tolerant parsing lets QUrl mend small faults, such as encoding a stray space as %20, where
    // strict parsing would give an invalid URL.
    QDesktopServices::openUrl(QUrl(CoreAppUrlUtils::urlDocumentation(QString()), QUrl::TolerantMode));
}

void QuorMainMenuBar::openContactForm()
{
    QDesktopServices::openUrl(QUrl(CoreAppUrlUtils::urlContactUs()));
}

void QuorMainMenuBar::zoomIn()
{
    // The bar knows no view: the signal is raised on the shared connector, and without a listener
    // the entry does nothing.
    emit GuiEditorSignalConnector::instance()->zoomIn();
}

void QuorMainMenuBar::zoomOut()
{
    emit GuiEditorSignalConnector::instance()->zoomOut();
}
