/*
 * Edits a deep copy of the project's document through its sheets and, on OK, turns the difference
 * between the old and the new document into work. The constructor fills the copy and hands each
 * sheet a pointer to it. In accept the data goes from the copy into the project, then through
 * compare, which sets one flag for each kind of change, then to the key store, the pages' screens
 * and the worker dialog. Each of these steps relies on those before it, so their order matters.
 * execOnSheet wraps the whole run for callers that only want to open the dialog on a given sheet.
 */
#include "SettingsProjectDialog.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "MessageBoxKalve.h"
#include "PasswordStore.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SettingsProject/ConfidentialityProjectSheet.h"
#include "SettingsProject/CustomHtmlProjectSheet.h"
#include "SettingsProject/DebugFeatureProjectSheet.h"
#include "SettingsProject/FormsSettingsSheet.h"
#include "SettingsProject/GeneralSettingsProjectSheet.h"
#include "SettingsProject/HtaccessProjectSheet.h"
#include "SettingsProject/MultiLangProjectSheet.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/ResponsiveGridProjectSheet.h"
#include "SettingsProject/ResponsiveSettingsProjectSheet.h"
#include "SettingsProject/RestrictedAccessProjectSheet.h"
#include "SettingsProject/SocialTools2ProjectSheet.h"
#include "SettingsProject/ThirdPartyApiProjectSheet.h"
#include "SettingsProject/WorkerDialog/SettingsProjectWorkerDialog.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Keeps the order of the list, so two lists with the same screens in another order give different
// results.
QStringList screenKeys(const QList<ScreenResponsive> &screens)
{
    QStringList keys;
    for (const ScreenResponsive &screen : screens)
        keys << screen.key();
    return keys;
}

// The document's settings as text, without its usage stamp, which every
// writing of the document renews.
QString settingsText(ProjectData &document)
{
    // The inverted greediness makes ".*" stop at the first closing tag; greedy, it would swallow
    // all the settings between a first and a last stamp. The dot must match line ends too, as the
    // element may span several lines.
    static const QRegularExpression stamp(QStringLiteral("<UsageInformation>.*</UsageInformation>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::InvertedGreedinessOption);
    return document.toString().remove(stamp);
}

// Adds the second error to the first, one a line.
void addError(QString *errors, const QString &error)
{
    if (error.isEmpty())
        return;
    // The line break goes in only between two errors, so the text neither starts nor ends with an
    // empty line.
    if (!errors->isEmpty())
        *errors += QLatin1Char('\n');
    *errors += error;
}

// Grid projects choose their work screens only: they have no virtual screens.
BaseProjectSheet *responsiveSheet(const QString &title, ProjectData *workingCopy)
{
    // The mode is asked of the open project through isProjectGridMode, not of the working copy.
    if (isProjectGridMode())
        return new ResponsiveGridProjectSheet(title, workingCopy);
    return new ResponsiveSettingsProjectSheet(title, workingCopy);
}

} // namespace

// The screen shown now is noted before any sheet exists, because a sheet's screen row can change
// the editor's screen at once and reject has to find the way back.
SettingsProjectDialog::SettingsProjectDialog(QWidget *parent, Project *project)
    : SettingsCategorizedDialog(parent)
    , mProject(project)
    , mScreenAtOpen(ScreenRespManager::instance()->current())
{
    setWindowTitle(dialogTitle());
    // Deep: the working copy shares nothing with the project's document.
    mWorkingCopy.slowCopy(project->projectData());
    // The sheets keep this pointer to a member, so the copy must stay in place as long as they
    // live.
    ProjectData *copy = &mWorkingCopy;

    // In the order of the category list.
    addSheet(responsiveSheet(tr("Responsive settings"), copy),
             tr("Design your website according all device"));
    // The third argument registers the key by which execOnSheet can open the dialog directly on a
    // sheet. Only this sheet, the languages sheet and the .htaccess sheet are given one here.
    addSheet(new PublicationSettingsProjectSheet(tr("Publication settings"), copy),
             tr("Publish your site with thanks your FTP parameters"),
             PublicationSettingsProjectSheet::shortcut());
    addSheet(new MultiLangProjectSheet(tr("Multilang settings"), copy), tr("Define multilingual settings"),
             languagesSheetKey());
    addSheet(new RestrictedAccessProjectSheet(tr("Restricted access"), copy),
             tr("Restricted access description"));
    addSheet(new CustomHtmlProjectSheet(QCoreApplication::translate("HtmlCodeBox", "Custom HTML code"), copy),
             QCoreApplication::translate("HtmlCodeBox", "Add your custom HTML codes"));
    addSheet(new GeneralSettingsProjectSheet(tr("Website Favicon"), copy));
    addSheet(new FormsSettingsSheet(tr("Social and communication"), copy),
             tr("Define global commuication information (email...)"));
    addSheet(new SocialTools2ProjectSheet(tr("Social Toolbar"), copy));
    addSheet(new ThirdPartyApiProjectSheet(tr("Third party services and API"), copy));
    addSheet(new ConfidentialityProjectSheet(tr("RGPD and Confidentiality"), copy));
    addSheet(new HtaccessProjectSheet(tr("Htaccess file edition"), copy), QString(),
             HtaccessProjectSheet::shortcut());
    addSheet(new DebugFeatureProjectSheet(tr("Debug features"), copy),
             tr("Facilitate some technical troubles resolution"));
    enableAutoSaveGeometry();
}

QString SettingsProjectDialog::dialogTitle()
{
    return tr("Global website settings");
}

int SettingsProjectDialog::execOnSheet(QWidget *parent, const QString &sheetKey)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project) {
        LOG_RECORD(LogRecord::Failure) << "SettingsProjectDialog::execOnSheet without an open project";
        return 0;
    }
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    int result = 0;
    {
        // The inner block destroys the dialog, with its sheets and working copy, before the scene
        // and the languages are told of the result.
        SettingsProjectDialog dialog(parent, project);
        if (!sheetKey.isEmpty())
            dialog.setCurrentSheetShortcut(sheetKey);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted) {
        // The editor scene and the language manager may both be absent, so each is tested on its
        // own and the missing one is passed over.
        if (Scene *scene = GuiObjectHandler::instance()->editorScene())
            scene->actionsHandler()->unselectAllElements();
        if (LanguageManager *languages = LanguageManager::instance())
            emit languages->langConfigurationChanged();
    }
    return result;
}

bool SettingsProjectDialog::languagesChanged(const ProjectLangSettings &before,
                                             const ProjectLangSettings &after)
{
    if (before.typeMultilangFolders() != after.typeMultilangFolders())
        return true;
    // The lists are compared in order: "fr, en" turned into "en, fr" counts as a change although
    // no language came or went.
    return before.activeLanguageCodes() != after.activeLanguageCodes();
}

bool SettingsProjectDialog::applyScreenChanges(const ProjectResponsiveSettings &before,
                                               const ProjectResponsiveSettings &after, QString *error)
{
    const QList<ScreenResponsive> oldScreens = before.workScreens();
    QList<ScreenResponsive> newScreens = after.workScreens();
    // A mere reordering passes this test and ends in true, but leaves both lists below empty, so
    // no page is touched. For example, old screens A, B and new screens B, C give A as removed and
    // C as added.
    if (screenKeys(oldScreens) == screenKeys(newScreens))
        return false;
    QList<ScreenResponsive> removed;
    for (const ScreenResponsive &screen : oldScreens) {
        if (!newScreens.contains(screen))
            removed << screen;
    }
    QList<ScreenResponsive> added;
    for (const ScreenResponsive &screen : newScreens) {
        if (!oldScreens.contains(screen))
            added << screen;
    }
    // The editor leaves a screen that goes before the pages lose its records.
    ScreenRespManager *screens = ScreenRespManager::instance();
    // With no new screen at all there is nothing to switch to, so the editor stays where it is.
    // The sort changes only the local list, not the stored order.
    if (!newScreens.isEmpty() && removed.contains(screens->current())) {
        std::stable_sort(newScreens.begin(), newScreens.end(), &ScreenResponsive::widerFirst);
        screens->changeScreen(newScreens.first());
    }
    // Screens are added before others are removed, because the source is the nearest of the former
    // screens and may be one that is about to go. If A is replaced by C, C is derived from A's
    // records while they still exist. Without former screens there is no source, and the step is
    // skipped.
    for (const ScreenResponsive &screen : added) {
        QString reason;
        if (!oldScreens.isEmpty() &&
            !ScreenLayoutExtrapolator::addScreenToProject(
                mProject, ScreenResponsive::nearestScreen(screen, oldScreens), screen, &reason))
            addError(error, reason);
    }
    // A screen that fails is noted and the loop goes on, so one unwritten document does not keep
    // the others from being brought up to date.
    for (const ScreenResponsive &screen : removed) {
        QString reason;
        if (!ScreenLayoutExtrapolator::removeScreenFromProject(mProject, screen, &reason))
            addError(error, reason);
    }
    return true;
}

// Tells whether anything changed that calls for generating pages again, by comparing the two
// documents as text after evening out the parts that do not count.
bool SettingsProjectDialog::otherSettingsChanged(ProjectData &before, ProjectData &after)
{
    // Tested first and by its own comparison, so a difference here settles the answer whatever the
    // texts say.
    if (!before.thirdPartyApiSettings().equals(after.thirdPartyApiSettings()))
        return true;
    // The search data and, alone, the .htaccess (which follows its own sync
    // instance) ask for no page to be generated again.
    ProjectData compared;
    // The evening out is done on a deep copy, as after is the project's live document and must
    // keep its new search data and .htaccess.
    compared.slowCopy(after);
    compared.fullTextDatas() = before.fullTextDatas();
    const QString beforeText = settingsText(before);
    if (beforeText == settingsText(compared))
        return false;
    // The texts differ at this point. If the .htaccess is the same, the difference lies elsewhere
    // and counts.
    if (before.htaccess().equals(compared.htaccess()))
        return true;
    // With the .htaccess evened out as well, a second comparison shows whether something else
    // changed too. An edited .htaccess alone gives equal texts and false; an edited .htaccess
    // together with another setting gives true.
    compared.htaccess() = before.htaccess();
    compared.htaccessSyncInstance() = before.htaccessSyncInstance();
    return beforeText != settingsText(compared);
}

// Each flag is worked out on its own, so one edit can set several: a new active language sets
// languagesChanged and with it sitemapChanged. The flag for the work screens is left to accept,
// which gets it from applyScreenChanges.
InfoProcessingProjectSettings SettingsProjectDialog::compare(ProjectData &before, ProjectData &after)
{
    InfoProcessingProjectSettings changes;
    changes.otherSettingsChanged = otherSettingsChanged(before, after);
    changes.restrictedAccessChanged = !before.restrictedAccess().equals(after.restrictedAccess());
    ProjectPublicationSettings &publication = after.publicationSettings();
    // The public address only shows in the sitemap: changed alone, it writes
    // the sitemap again (or removes it from the site, and from the server),
    // and leaves the rest of the published site as it is.
    ProjectPublicationSettings sameAddress;
    // This is the old publication record with only the new address put in. If it equals the new
    // record, the address was the sole difference and publicationChanged stays false; the sitemap
    // test at the end compares the full public address itself.
    sameAddress.copy(before.publicationSettings());
    sameAddress.serverSettings().setPublicAddress(publication.serverSettings().publicAddress());
    changes.publicationChanged = !sameAddress.equals(publication);
    changes.publicationOptionsChanged = !before.publicationSettings().options().equals(publication.options());
    changes.serverChanged = before.publicationSettings().serverSettings().hashSettings() !=
                            publication.serverSettings().hashSettings();
    // The mail settings beside the form scripts carry the SMTP password.
    changes.mailSettingsChanged = !before.mailSettings().equals(after.mailSettings()) ||
                                  after.mailSettings().emailSettings().smtp().hasPendingPassword();
    // Only the virtual screens are compared here, in order, so a reordering sets the flag too.
    changes.virtualScreensChanged = screenKeys(before.respScreenSettings().virtualTargetScreens()) !=
                                    screenKeys(after.respScreenSettings().virtualTargetScreens());
    changes.languagesChanged = languagesChanged(before.langSettings(), after.langSettings());
    // Any difference in the language settings reaches the sitemap, while languagesChanged answers
    // only to the folder type and the active codes.
    changes.sitemapChanged = !before.sitemapProperties().equals(after.sitemapProperties()) ||
                             !before.langSettings().equals(after.langSettings()) ||
                             changes.languagesChanged ||
                             before.publicationSettings().serverSettings().publicFullAdress() !=
                                 publication.serverSettings().publicFullAdress();
    return changes;
}

void SettingsProjectDialog::keepPasswords(ProjectData &document)
{
    // A key store that fails now is told here; without one from the start the
    // password lasts the session, as is told where passwords are typed.
    const bool persistent = PasswordStore::current()->isPersistent();
    // Both passwords are tried whatever becomes of the first, and one message names all refusals.
    // The reason is used right after each call, before the next one can overwrite it.
    QStringList refusals;
    QString reason;
    if (!document.mailSettings().emailSettings().smtp().writePendingPassword(&reason))
        refusals << tr("The SMTP password could not be stored: %1").arg(reason);
    if (!document.publicationSettings().serverSettings().writePendingPassword(&reason))
        refusals << tr("The FTP password could not be stored: %1").arg(reason);
    // The warning does not stop the OK: accept goes on with the settings already in the document.
    if (persistent && !refusals.isEmpty())
        MessageBoxKalve::warning(this, QString(), refusals.join(QLatin1Char('\n')), QMessageBox::Ok);
}

// Nothing is undone once the copy has been written into the document: later failures are gathered
// and shown, and the dialog still closes as accepted.
void SettingsProjectDialog::accept()
{
    // When a sheet refuses, the dialog stays open and the project's document has not been touched.
    if (!validateSheets())
        return;
    ProjectData &document = mProject->projectData();
    ProjectData before;
    // The old state has to be copied in depth now, since the live document is overwritten below
    // and compare and applyScreenChanges both need the former values.
    before.slowCopy(document);
    // What the editor remembers of the user's choices is no setting: the
    // folders of the file dialogs and the colour choosers' swatches, just
    // updated by the sheets' OK, stay as the project has them.
    mWorkingCopy.controlWorkingFolders() = document.controlWorkingFolders();
    mWorkingCopy.customPalette() = document.customPalette();
    // From here on the project holds the new settings, and the steps below read them from its
    // document, not from the working copy.
    document = mWorkingCopy;
    // Runs before the passwords are written, because a password still pending is one of the things
    // it looks for.
    InfoProcessingProjectSettings changes = compare(before, document);
    keepPasswords(document);
    QString errors;
    // The pages get their new screens before the worker starts, so that the job saves a project
    // whose pages and screen settings agree.
    changes.screensChanged =
        applyScreenChanges(before.respScreenSettings(), document.respScreenSettings(), &errors);
    mLastChanges = changes;

    SettingsProjectWorkerDialog worker(this, mProject);
    worker.setInfos(changes);
    worker.exec();
    // The worker's message joins the errors from the screen changes, so the user sees a single
    // warning for the whole OK.
    if (!worker.isSuccess())
        addError(&errors, worker.errorMessage());
    if (!errors.isEmpty())
        MessageBoxKalve::warning(this, QString(),
                                 tr("The settings are applied, but some files could not be written; they "
                                    "will be written again at the next save:\n%1")
                                     .arg(errors),
                                 QMessageBox::Ok);
    SettingsCategorizedDialog::accept();
}

void SettingsProjectDialog::reject()
{
    ScreenRespManager *screens = ScreenRespManager::instance();
    // The screen is switched only if it really differs, which spares the editor a needless change.
    // OK has no such step and leaves the editor on the screen reached in the dialog.
    if (screens->current() != mScreenAtOpen)
        screens->changeScreen(mScreenAtOpen);
    SettingsCategorizedDialog::reject();
}
