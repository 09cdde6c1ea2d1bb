/*
 * Queues uploads and removals in the inherited entries, one per path, so a later call replaces the
 * earlier one. Both pass canQueue() first, which refuses everything until open() is called.
 */
#include "AppSynchroLoggerForTransfertLogger.h"

#include "FileUtils.h"
#include "GeneratedPath.h"
#include "LogRecord.h"

void AppSynchroLoggerForTransfertLogger::open(const QString &filePath, const QString &siteRoot)
{
    setFilePath(filePath);
    mSiteRoot = siteRoot;
    mOpened = true;
}

bool AppSynchroLoggerForTransfertLogger::addPut(const QString &path, const QString &md5)
{
    if (!canQueue(path))
        return false;
    // Without a given MD5 the file is read now, so it must already be written. The root is joined
    // as it is and must end with "/".
    addOrReplace({path, TransfertKind::Put, md5.isEmpty() ? FileUtils::md5(mSiteRoot + path) : md5});
    return true;
}

bool AppSynchroLoggerForTransfertLogger::addRemove(const QString &path)
{
    if (!canQueue(path))
        return false;
    addOrReplace({path, TransfertKind::Remove, QString()});
    return true;
}

bool AppSynchroLoggerForTransfertLogger::canQueue(const QString &path) const
{
    if (!mOpened)
        return false;
    QString error;
    if (GeneratedPath::check(mSiteRoot, path, &error))
        return true;
    LOG_RECORD(LogRecord::Failure) << error;
    return false;
}
