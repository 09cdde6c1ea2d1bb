#include "ProjectFileLocker.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// A lock file whose content cannot be read (a crash between its creation and
// its first write) names no holder that could be checked: after this delay it
// is taken for abandoned instead of blocking the project for ever.
const qint64 UNREADABLE_LOCK_AGE_MS = 10000;

QString lockTr(const char *text)
{
    return QCoreApplication::translate("ProjectFileLocker", text);
}

QString holderText(const QLockFile &lock, const QString &folderName, const QString &lockPath)
{
    qint64 pid = 0;
    QString hostname;
    QString appname;
    if (!lock.getLockInfo(&pid, &hostname, &appname))
        return lockTr("The project %1 is already open in another instance of the program.").arg(folderName);
    if (pid == QCoreApplication::applicationPid() && hostname == QSysInfo::machineHostName())
        return lockTr("The project %1 is already open in this instance of the program.").arg(folderName);
    return lockTr("The project %1 is already open in %2 (process %3 on %4). If that program no longer runs, "
                  "remove the file %5.")
        .arg(folderName, appname, QString::number(pid), hostname, QDir::toNativeSeparators(lockPath));
}

bool isUnreadableAndOld(const QLockFile &lock, const QString &lockPath)
{
    qint64 pid = 0;
    QString hostname;
    QString appname;
    if (lock.getLockInfo(&pid, &hostname, &appname))
        return false;
    const QDateTime modified = QFileInfo(lockPath).lastModified();
    return modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > UNREADABLE_LOCK_AGE_MS;
}

// Why no lock can be written in folder, as the system tells it (a full disk,
// refused rights).
QString unwritableText(const QString &folderName, const QString &folder)
{
    QString reason;
    if (FileUtils::checkWritingRightInFolder(folder, QString(), &reason))
        return lockTr("The project %1 cannot be locked: the folder %2 is not writable.")
            .arg(folderName, QDir::toNativeSeparators(folder));
    return lockTr("The project %1 cannot be locked: %2").arg(folderName, reason);
}

} // namespace

ProjectFileLocker::ProjectFileLocker() = default;

ProjectFileLocker::~ProjectFileLocker() = default;

QString ProjectFileLocker::lockFileName()
{
    return QStringLiteral(".project.lock");
}

bool ProjectFileLocker::openNewProjectFolder(const QString &folderPath, const QString &folderName,
                                             QString *error)
{
    const QString folder = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    if (mLock && folder == mFolder)
        return true;
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = lockTr("The project folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString lockPath = QDir(folder).filePath(lockFileName());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a holder that is gone makes a lock stale, never its age: a project
    // stays open for hours.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError && isUnreadableAndOld(*lock, lockPath)) {
        lock->removeStaleLockFile();
        locked = lock->tryLock(0);
    }
    if (!locked) {
        if (error) {
            if (lock->error() == QLockFile::LockFailedError)
                *error = holderText(*lock, folderName, lockPath);
            else
                *error = unwritableText(folderName, folder);
        }
        return false;
    }
    mLock = std::move(lock);
    mFolder = folder;
    return true;
}

void ProjectFileLocker::unlock()
{
    mLock.reset();
    mFolder.clear();
}

bool ProjectFileLocker::isLocked() const
{
    return mLock != nullptr;
}

QString ProjectFileLocker::lockedFolder() const
{
    return mFolder;
}
