#include "ProjectFileLocker.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

// Whether the lock file of folder, which Qt keeps, was left behind all the
// same: unreadable for long, or naming this process while none of its
// lockers holds the folder.
bool isLeftBehind(const QLockFile &lock, const QString &lockPath, const QString &folder)
{
    return isUnreadableAndOld(lock, lockPath) || (namesThisProcess(lock) && !isHeldHere(folder));
}

// Whether Qt takes the lock file for one whose holder no longer runs. Qt
// says so only where it may replace the file: it judges a copy, in a folder
// of its own.
bool holderIsGone(const QString &lockPath)
{
    const QTemporaryDir copyFolder;
    const QString copy = QDir(copyFolder.path()).filePath(ProjectFileLocker::lockFileName());
    if (!copyFolder.isValid() || !QFile::copy(lockPath, copy))
        return false;
    QLockFile lock(copy);
    lock.setStaleLockTime(0);
    return lock.tryLock(0);
}

// Whether a running process holds the lock file that folder has, as opening
// judges it; error then tells who.
bool hasLiveHolder(const QString &folder, const QString &folderName, QString *error)
{
    const QString lockPath = QDir(folder).filePath(ProjectFileLocker::lockFileName());
    if (!QFileInfo::exists(lockPath))
        return false;
    const QLockFile lock(lockPath);
    if (isLeftBehind(lock, lockPath, folder) || holderIsGone(lockPath))
        return false;
    if (error)
        *error = holderText(lock, folderName, lockPath);
    return true;
}

bool folderExists(const QString &folder, QString *error)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (error)
        *error = lockTr("The project folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
    return false;
}

QString cleanFolder(const QString &folderPath)
{
    return QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
}

// An open handle on a folder, and paths that reach into the folder through
// it wherever the folder is moved meanwhile ("/proc/self/fd/<n>/...").
class FolderHandle
{
public:
    explicit FolderHandle(const QString &folder)
        : mDescriptor(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {}
    ~FolderHandle()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    bool isOpen() const { return mDescriptor >= 0; }
    QString filePath(const QString &name) const
    {
        return QStringLiteral("/proc/self/fd/%1/").arg(mDescriptor) + name;
    }

private:
    int mDescriptor;
};

ProjectFileLocker::HeldBeforeRenameObserver &heldBeforeRenameObserver()
{
    static ProjectFileLocker::HeldBeforeRenameObserver observer;
    return observer;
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

// Moves the folder to target unless something already stands there, in one
// step: a folder made there meanwhile, even an empty one, is never replaced.
// A file system without that step gets the check, then the move.
bool renameWithoutReplacing(const QString &folder, const QString &target)
{
    const QByteArray from = QFile::encodeName(folder);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !QFileInfo::exists(target) && ::rename(from.constData(), to.constData()) == 0;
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
    const QString folder = cleanFolder(folderPath);
    if (mLock && folder == mFolder)
        return true;
    return folderExists(folder, error) &&
           takeLock(folder, QDir(folder).filePath(lockFileName()), folderName, error);
}

bool ProjectFileLocker::takeLock(const QString &folder, const QString &lockPath, const QString &folderName,
                                 QString *error)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a holder that is gone makes a lock stale, never its age: a project
    // stays open for hours.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    bool removable = true;
    // A lock naming this process that none of its lockers holds was left by
    // one that could not remove its file (the folder refused it then).
    if (!locked && lock->error() == QLockFile::LockFailedError && isLeftBehind(*lock, lockPath, folder)) {
        removable = lock->removeStaleLockFile();
        locked = removable && lock->tryLock(0);
    }
    if (!locked) {
        if (error) {
            if (removable && lock->error() == QLockFile::LockFailedError)
                *error = holderText(*lock, folderName, QDir(folder).filePath(lockFileName()));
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

bool ProjectFileLocker::renameFreeFolder(const QString &folderPath, const QString &newName,
                                         const QString &folderName, QString *error)
{
    const QString folder = cleanFolder(folderPath);
    if (!folderExists(folder, error))
        return false;
    // The lock file moves with the folder: it is reached through the
    // folder's handle, so that the lock is let go from the folder's new place.
    const FolderHandle handle(folder);
    ProjectFileLocker locker;
    QString reason;
    const bool held =
        handle.isOpen() && locker.takeLock(folder, handle.filePath(lockFileName()), folderName, &reason);
    // A folder where no lock file can be written is free when no running
    // process holds the one it has: nobody can take its lock meanwhile.
    if (!held && (!handle.isOpen() || FileUtils::checkWritingRightInFolder(folder, QString()) ||
                  hasLiveHolder(folder, folderName, &reason))) {
        if (error)
            *error = reason;
        return false;
    }
    if (heldBeforeRenameObserver())
        heldBeforeRenameObserver()(folder);
    const bool renamed = renameWithoutReplacing(folder, QFileInfo(folder).dir().filePath(newName));
    if (!renamed && error)
        error->clear();
    return renamed;
}

void ProjectFileLocker::setHeldBeforeRenameObserver(const HeldBeforeRenameObserver &observer)
{
    heldBeforeRenameObserver() = observer;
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
