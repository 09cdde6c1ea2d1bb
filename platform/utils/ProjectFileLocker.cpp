#include "ProjectFileLocker.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>

namespace {

// A lock file whose content cannot be read (a crash between its creation and
// its first write) names no holder that could be checked: after this delay it
// is taken for abandoned instead of blocking the project for ever.
const qint64 UNREADABLE_LOCK_AGE_MS = 10000;

QString lockTr(const char *text)
{
    return QCoreApplication::translate("ProjectFileLocker", text);
}

// The folders that a locker of this process holds now.
struct HeldFolders
{
    QMutex mutex;
    QSet<QString> folders;
};

HeldFolders &heldFolders()
{
    static HeldFolders held;
    return held;
}

bool isHeldHere(const QString &folder)
{
    HeldFolders &held = heldFolders();
    const QMutexLocker locker(&held.mutex);
    return held.folders.contains(folder);
}

void setHeldHere(const QString &folder, bool held)
{
    HeldFolders &all = heldFolders();
    const QMutexLocker locker(&all.mutex);
    if (held)
        all.folders.insert(folder);
    else
        all.folders.remove(folder);
}

bool namesThisProcess(const QLockFile &lock)
{
    qint64 pid = 0;
    QString hostname;
    QString appname;
    return lock.getLockInfo(&pid, &hostname, &appname) && pid == QCoreApplication::applicationPid() &&
           hostname == QSysInfo::machineHostName();
}

QString holderText(const QLockFile &lock, const QString &folderName, const QString &lockPath)
{
    qint64 pid = 0;
    QString hostname;
    QString appname;
    if (!lock.getLockInfo(&pid, &hostname, &appname))
        return lockTr("The project %1 is already open in another instance of the program.").arg(folderName);
    if (namesThisProcess(lock))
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

ProjectFileLocker::~ProjectFileLocker()
{
    unlock();
}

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
    bool removable = true;
    // A lock naming this process that none of its lockers holds was left by
    // one that could not remove its file (the folder refused it then).
    if (!locked && lock->error() == QLockFile::LockFailedError &&
        (isUnreadableAndOld(*lock, lockPath) || (namesThisProcess(*lock) && !isHeldHere(folder)))) {
        removable = lock->removeStaleLockFile();
        locked = removable && lock->tryLock(0);
    }
    if (!locked) {
        if (error) {
            if (removable && lock->error() == QLockFile::LockFailedError)
                *error = holderText(*lock, folderName, lockPath);
            else
                *error = unwritableText(folderName, folder);
        }
        return false;
    }
    unlock();
    mLock = std::move(lock);
    mFolder = folder;
    setHeldHere(mFolder, true);
    return true;
}

bool ProjectFileLocker::checkFolderIsFree(const QString &folderPath, const QString &folderName,
                                          QString *error)
{
    ProjectFileLocker probe;
    return probe.openNewProjectFolder(folderPath, folderName, error);
}

void ProjectFileLocker::unlock()
{
    mLock.reset();
    if (!mFolder.isEmpty())
        setHeldHere(mFolder, false);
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
