#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

// Holds the lock of the open project folder, so that a second instance of the
// program (or a second project object of this one) cannot open the same folder.
// The lock is a lock file inside the folder (lockFileName()); it is released by
// unlock() or when the locker is destroyed. A lock file left by a process that
// no longer runs on this machine is taken over, and so is one this process
// left behind: a folder that refused writes keeps the lock file of a locker
// that let it go, until a locker of this process opens the folder again.
class ProjectFileLocker
{
public:
    ProjectFileLocker();
    ~ProjectFileLocker();
    ProjectFileLocker(const ProjectFileLocker &) = delete;
    ProjectFileLocker &operator=(const ProjectFileLocker &) = delete;

    // Locks folderPath; folderName names the project in the error text. On
    // success a lock held on another folder is released; on failure the former
    // lock stays and error tells who holds the folder.
    bool openNewProjectFolder(const QString &folderPath, const QString &folderName, QString *error);
    void unlock();
    bool isLocked() const;
    // The locked folder (cleaned, absolute), empty when nothing is locked.
    QString lockedFolder() const;

    // Name of the lock file in a locked folder (archives leave it out).
    static QString lockFileName();
    // Gives the project folder at folderPath the name newName (one file name)
    // in its parent while no project of this program has it open. Its lock,
    // taken as opening takes it, is held through the rename and let go from
    // the new place: a process that opens the folder meanwhile is refused,
    // never left with its folder moved away. A folder that cannot hold a lock
    // file (one that refuses writes) is renamed when no running process holds
    // the lock file it has, as opening judges that holder. False when the
    // folder keeps its name: error then gives opening's reason when the folder
    // is not free (another process holds it, this one has it open), and is
    // empty when the system refused the rename (the name is taken).
    static bool renameFreeFolder(const QString &folderPath, const QString &newName, const QString &folderName,
                                 QString *error);

    // Told the folder of every rename once its lock is held, before it moves
    // (the tests open the folder from another process there).
    using HeldBeforeRenameObserver = std::function<void(const QString &folder)>;
    static void setHeldBeforeRenameObserver(const HeldBeforeRenameObserver &observer);

private:
    // Locks folder (existing) through the lock file at lockPath: the
    // folder's own, or a path to it that follows the folder when it moves.
    bool takeLock(const QString &folder, const QString &lockPath, const QString &folderName, QString *error);

    std::unique_ptr<QLockFile> mLock;
    QString mFolder;
};
