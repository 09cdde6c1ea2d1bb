#include "EditorWebAccessManager.h"

#include "ApplicationUtils.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectCache.h"
#include "Project/ProjectProxyGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

EditorWebAccessManager::EditorWebAccessManager(QObject *parent) : QNetworkAccessManager(parent) {}

EditorWebAccessManager *EditorWebAccessManager::shared()
{
    static QPointer<EditorWebAccessManager> manager;
    if (!manager)
        manager = new EditorWebAccessManager(QCoreApplication::instance());
    return manager;
}

// Folders are compared by their canonical paths, so that "..", doubled
// separators and symbolic links cannot lead out of them.
static bool editorWebFileIsInside(const QString &canonicalFile, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && canonicalFile.startsWith(root + QLatin1Char('/'));
}

bool EditorWebAccessManager::isAllowed(QNetworkAccessManager::Operation operation, const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("about"))
        return true;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return operation == GetOperation || operation == HeadOperation;
    if (!url.isLocalFile() || operation != GetOperation)
        return false;
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (file.isEmpty())
        return false;
    Project *project = ProjectProxyGlobal::currentProject();
    // The project's folder, and the reduced copies of its large pictures
    // that the editor shows in their place.
    return editorWebFileIsInside(file, ApplicationUtils::pathDatas()) ||
           (project && editorWebFileIsInside(file, project->folderPath())) ||
           (project && project->cache() && editorWebFileIsInside(file, project->cache()->folderPath()));
}

QNetworkReply *EditorWebAccessManager::createRequest(Operation operation, const QNetworkRequest &request,
                                                     QIODevice *outgoingData)
{
    if (isAllowed(operation, request.url()))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    LOG_RECORD(2) << "Editor web view: refused " << request.url().toString();
    // A request without address fails at once with an error reply.
    return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), nullptr);
}
