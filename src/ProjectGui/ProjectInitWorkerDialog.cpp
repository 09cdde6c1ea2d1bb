#include "ProjectInitWorkerDialog.h"

#include "CoreApplicationUtils.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"

namespace {

const QString KEY_PROJECT = QStringLiteral("project");
const QString KEY_INFOS = QStringLiteral("infos");
const QString KEY_SUCCESS = QStringLiteral("success");
const QString KEY_ERROR = QStringLiteral("error_message");
const QString KEY_WARNING = QStringLiteral("warning_message");

// The warning shown when the project was written by a newer program; empty otherwise.
QString newerVersionWarning(const QString &projectVersion)
{
    const qint64 projectNumber = CoreApplicationUtils::versionToNumber(projectVersion);
    if (projectNumber <= 0 || CoreApplicationUtils::applicationVersionNumber() >= projectNumber)
        return QString();
    return ProjectInitWorkerDialog::tr("not recommended use old ZQ version !") + QLatin1Char('\n') +
           QStringLiteral("Project saved with : ") + projectVersion + QLatin1Char('\n') +
           QStringLiteral("Current application : ") + CoreApplicationUtils::applicationVersion();
}

} // namespace

ProjectInitWorkerDialog::ProjectInitWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, tr("Project loading"), ThreadWorkerDialog::ProgressBar)
{
    qRegisterMetaType<InfoProcessingProjectInit>("InfoProcessingProjectInit");
}

int ProjectInitWorkerDialog::exec()
{
    QVariantMap map;
    map.insert(KEY_PROJECT, QVariant::fromValue<void *>(ProjectProxyGlobal::currentProject()));
    map.insert(KEY_INFOS, QVariant::fromValue(mInfos));
    const int result = ThreadWorkerDialog::exec(map, &ProjectInitWorkerDialog::loadingJob);
    mSuccess = map.value(KEY_SUCCESS).toBool();
    mErrorMessage = map.value(KEY_ERROR).toString();
    mWarningMessage = map.value(KEY_WARNING).toString();
    return result;
}

void ProjectInitWorkerDialog::loadingJob(QVariantMap &map, ThreadWorker *worker)
{
    const QVariant infosValue = map.value(KEY_INFOS);
    const InfoProcessingProjectInit infos = infosValue.canConvert<InfoProcessingProjectInit>()
                                                ? infosValue.value<InfoProcessingProjectInit>()
                                                : InfoProcessingProjectInit();
    auto *project = static_cast<Project *>(map.value(KEY_PROJECT).value<void *>());
    map.insert(KEY_SUCCESS, true);
    map.insert(KEY_ERROR, QString());
    map.insert(KEY_WARNING, QString());

    QString error;
    if (!project || !project->load(&error, worker)) {
        map.insert(KEY_SUCCESS, false);
        map.insert(KEY_ERROR, project ? error : QStringLiteral("No project to load"));
        return;
    }
    if (infos.forceTypeLayout) {
        project->projectData().setProjectTypeLayout(infos.typeLayout);
        project->setMarkedAsModified();
    }
    QStringList warnings;
    const QString versionWarning = newerVersionWarning(project->loadedVersion());
    if (!versionWarning.isEmpty())
        warnings << versionWarning;
    if (!project->loadWarnings().isEmpty())
        warnings << project->loadWarnings();
    map.insert(KEY_WARNING, warnings.join(QStringLiteral("\n\n")));
    project->staticResourcesHandler()->computeSignaturePacks();
}
