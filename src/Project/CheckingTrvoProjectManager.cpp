/*
 * Finds out which kind of project a folder holds by looking for a file with a known name. Each
 * folder check tests the folder, then the file, and sets the kind last, so a kind is set only on
 * success. A check that fails at the file leaves the folder marked as existing, with an error
 * message.
 */
#include "CheckingTrvoProjectManager.h"

#include "FileUtils.h"
#include "Project/Project.h"
#include "Project/ProjectFolderCheckStatus.h"
#include "Registry/GlobalConstants.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MOSSLAT_PROJECT_FILE = QStringLiteral("project.xml");
const QString ZQ4_PROJECT_FILE = QStringLiteral("web_project.xml");

} // namespace

bool CheckingTrvoProjectManager::findProjectFile(ProjectFolderCheckStatus &status, const QString &fileName)
{
    QString folder = QDir::cleanPath(status.inputPath());
    // An empty path gets no slash, as a lone "/" would point to the root instead of a relative
    // place.
    if (!folder.isEmpty())
        folder += QLatin1Char('/');
    if (!QFileInfo(folder + fileName).isFile())
        return false;
    // The search starts before the final slash to find the one ahead of the folder's name. For
    // "/home/site/" (11 characters) it starts at 9 and finds 5, and mid(6, 4) gives "site". A path
    // such as "site/" has no earlier slash, and the name is left as it was.
    const int slash = folder.lastIndexOf(QLatin1Char('/'), folder.size() - 2);
    if (slash >= 0)
        status.setProjectName(folder.mid(slash + 1, folder.size() - slash - 2));
    status.setProjectFolder(folder);
    return true;
}

bool CheckingTrvoProjectManager::checkProjectFolder(ProjectFolderCheckStatus &status)
{
    if (!FileUtils::folderExists(QDir::cleanPath(status.inputPath()))) {
        status.setErrorMessage(tr("Folder no exists !"));
        return false;
    }
    status.setFolderExists(true);
    if (!checkProjectFile(status))
        return false;
    status.setProjectKind(GlobalConstants::PROJECT_KIND_TRVO);
    return true;
}

bool CheckingTrvoProjectManager::checkProjectFile(ProjectFolderCheckStatus &status)
{
    if (findProjectFile(status, Project::projectFileName()))
        return true;
    status.setErrorMessage(tr("Can't found %1 !").arg(Project::projectFileName()));
    return false;
}

bool CheckingTrvoProjectManager::checkMosslatProjectFolder(ProjectFolderCheckStatus &status)
{
    // No message is set for a missing folder, unlike in checkProjectFolder(), so the status keeps
    // the one it had.
    if (!FileUtils::folderExists(QDir::cleanPath(status.inputPath())))
        return false;
    status.setFolderExists(true);
    if (!checkMosslatProjectFile(status))
        return false;
    status.setProjectKind(GlobalConstants::PROJECT_KIND_QUOR);
    return true;
}

bool CheckingTrvoProjectManager::checkMosslatProjectFile(ProjectFolderCheckStatus &status)
{
    if (findProjectFile(status, MOSSLAT_PROJECT_FILE))
        return true;
    status.setErrorMessage(QStringLiteral("Can't found project.xml !"));
    return false;
}

bool CheckingTrvoProjectManager::checkZq4ProjectFolder(ProjectFolderCheckStatus &status)
{
    const QString folder = QDir::cleanPath(status.inputPath());
    if (!FileUtils::folderExists(folder))
        return false;
    status.setFolderExists(true);
    const QString base = folder.isEmpty() ? folder : folder + QLatin1Char('/');
    for (const QString &subFolder :
         {QString(), QStringLiteral("site_1/"), QStringLiteral("web_sites/site_1/")}) {
        if (!QFileInfo(base + subFolder + ZQ4_PROJECT_FILE).isFile())
            continue;
        // The name comes from the input folder, not the subfolder: for "/w/shop" with the file in
        // "site_1/", the name is "shop" and the project folder "/w/shop/site_1/".
        status.setProjectName(QFileInfo(folder).fileName());
        status.setProjectFolder(base + subFolder);
        status.setProjectKind(GlobalConstants::PROJECT_KIND_ZQ4);
        return true;
    }
    status.setErrorMessage(QStringLiteral("Can't found web_project.xml !"));
    return false;
}
