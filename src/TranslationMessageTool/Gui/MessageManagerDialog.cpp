/*
 * Runs the translation dialog around one context, owned here and shared by pointer with the
 * criteria panel and the results panel. A change of criteria starts a search, whose summary goes
 * back to the first panel as page chips. Edits gather in the context as copies; accepting writes
 * them into the project, cancelling writes none.
 */
#include "MessageManagerDialog.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "LogRecord.h"
#include "PanelConfigTranslationMessage.h"
#include "PanelResultsTranslationMessage.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ThreadWorkerDialog.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"

#include <QKeyEvent>
#include <QVBoxLayout>

MessageManagerDialog::MessageManagerDialog(Project *project, QWidget *parent) : Dialog(parent)
{
    setWindowTitle(tr("WebSite messages translation title"));
    enableAutoSaveGeometry();
    setMinimumSize(700, 400);
    // Set before the panels exist: the criteria panel's constructor reads the project's languages
    // through this context.
    mContext.project = project;
    auto *layout = new QVBoxLayout(this);
    mConfig = new PanelConfigTranslationMessage(&mContext, this);
    mResults = new PanelResultsTranslationMessage(&mContext, this);
    layout->addWidget(mConfig);
    layout->addWidget(mResults, 1);
    addDialogBox_OkCancel(layout);
    connect(mConfig, &PanelConfigTranslationMessage::configChanged, mResults,
            &PanelResultsTranslationMessage::search);
    connect(mConfig, &PanelConfigTranslationMessage::searchChanged, mResults,
            &PanelResultsTranslationMessage::search);
    connect(mResults, &PanelResultsTranslationMessage::globalInfoRetrieved, mConfig,
            &PanelConfigTranslationMessage::onGlobalInfosRetrieve);
    // The texts of the languages shown are listed at once.
    mResults->search();
}

void MessageManagerDialog::showDialog(QWidget *parent)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    // The searches only read the site-search words: they are brought up to
    // date once, here, while nothing else touches the project.
    ThreadWorkerDialog indexing(parent, tr("Indexing the texts of the site..."));
    QVariantMap map;
    indexing.exec(map, [project](QVariantMap &) { syncFullTextIndex(project, true); });
    MessageManagerDialog dialog(project, parent);
    dialog.exec();
}

void MessageManagerDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter stops here because QDialog would press the default button, so confirming a search text
    // could close the tool.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    Dialog::keyPressEvent(event);
}

// QDialog brings both accept and reject through here, so the languages are stored on Cancel too.
void MessageManagerDialog::done(int result)
{
    mResults->stopSearch();
    mConfig->storeLanguages();
    Dialog::done(result);
}

void MessageManagerDialog::accept()
{
    // The search thread reads the project, so it must have ended before the texts are overwritten.
    // The second stop, in done(), returns at once for a finished thread.
    mResults->stopSearch();
    writeEditedTexts();
    emit GuiEditorSignalConnector::instance()->requestReloadAllComponents();
    Dialog::accept();
}

void MessageManagerDialog::writeEditedTexts()
{
    Project *project = mContext.project;
    const auto &edited = mContext.editedTexts();
    for (auto it = edited.cbegin(); it != edited.cend(); ++it) {
        *it.key() = it->copy;
        // A text without a page has no page to mark, so the project's search data is cleared as a
        // whole.
        if (it->page) {
            it->page->markFullTextLanguage(mContext.lang1);
            it->page->markFullTextLanguage(mContext.lang2);
        } else {
            project->clearFullTextData();
        }
    }
    // The loop walks a reference to the context's own container, so it is emptied only afterwards.
    mContext.clearEditedTexts();
    QString error;
    if (!project->saveModifiedPages(&error))
        LOG_RECORD(LogRecord::Failure) << "The pages of the edited texts were not saved: " << error;
}
