#include "SettingsProjectJob.h"

#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataSerializableItem.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectData.h"

namespace {

const QString KEY_PROJECT = QStringLiteral("project");
const QString KEY_INFOS = QStringLiteral("infos");
const QString KEY_SUCCESS = QStringLiteral("success");
const QString KEY_ERROR = QStringLiteral("error_message");

// What the items of a page hear when the project's settings changed.
const int CHANGE_PROJECT_SETTINGS = 3;

InfoProcessingProjectSettings infosOf(const QVariantMap &map)
{
    const QVariant value = map.value(KEY_INFOS);
    return value.canConvert<InfoProcessingProjectSettings>() ? value.value<InfoProcessingProjectSettings>()
                                                             : InfoProcessingProjectSettings();
}

Project *projectOf(const QVariantMap &map)
{
    QVariant value = map.value(KEY_PROJECT);
    if (!value.convert(QMetaType::VoidStar))
        return nullptr;
    return static_cast<Project *>(value.value<void *>());
}

// The pages are generated again: each item hears of the change, the page's
// pre-save step brings its picture usages up to date.
void refreshPagesForScreens(Project *project)
{
    for (BasePage *page : project->basePages()) {
        BasePageData *document = page->pageData();
        if (!document)
            continue;
        for (DataSerializableItem *item : document->items())
            item->notifyEditorChange(CHANGE_PROJECT_SETTINGS);
        document->beforeSaveItems(project);
        page->setModified();
    }
}

// Writes the document and every modified page, the pages even when the
// document could not be written; false with the first failure.
bool saveProject(Project *project, QString *error)
{
    if (project->save(error))
        return true;
    project->saveModifiedPages();
    return false;
}

} // namespace

namespace SettingsProjectJob {

QVariantMap jobMap(Project *project, const InfoProcessingProjectSettings &infos)
{
    qRegisterMetaType<InfoProcessingProjectSettings>("InfoProcessingProjectSettings");
    QVariantMap map;
    map.insert(KEY_PROJECT, QVariant::fromValue<void *>(project));
    map.insert(KEY_INFOS, QVariant::fromValue(infos));
    return map;
}

void run(QVariantMap &map, ThreadWorker *)
{
    Project *project = projectOf(map);
    const InfoProcessingProjectSettings infos = infosOf(map);
    map.insert(KEY_SUCCESS, false);
    map.insert(KEY_ERROR, QString());
    if (!project) {
        map.insert(KEY_ERROR, QStringLiteral("No project"));
        return;
    }
    ProjectData &document = project->projectData();
    // The publication settings do not change the preview: the preview server
    // keeps serving it while the published sites are written anew.
    if (infos.publicationChanged || infos.publicationOptionsChanged) {
        LOG_RECORD(LogRecord::Trace) << "refreshAllCurrentSite";
        ProjectCommands::forcePublicationRebuild(project, infos.serverChanged ? ServerRecord::Forget
                                                                              : ServerRecord::Replace);
    }
    if (infos.mailSettingsChanged)
        ProjectCommands::initFormLinks(project);
    if (infos.languagesChanged)
        document.clearFullTextSyncInstances();
    if (infos.sitemapChanged)
        document.renewSitemapSyncKey();
    if (infos.restrictedAccessChanged)
        setNewUpdateUuid(&document.pageCommonPhpSyncInstance());
    if (infos.virtualScreensChanged || infos.languagesChanged || infos.otherSettingsChanged) {
        setNewUpdateUuid(&document.multilangPageIndex());
        project->markAllPagesModified();
    }
    if (infos.screensChanged)
        refreshPagesForScreens(project);

    // Every change above reaches the files in this one save.
    project->setMarkedAsModified();
    QString error;
    const bool saved = saveProject(project, &error);
    map.insert(KEY_SUCCESS, saved);
    map.insert(KEY_ERROR, error);

    if (infos.screensChanged || infos.virtualScreensChanged)
        emit project->screenSettingsChanged();
    if (infos.languagesChanged)
        emit project->langSettingsChanged();
}

} // namespace SettingsProjectJob
