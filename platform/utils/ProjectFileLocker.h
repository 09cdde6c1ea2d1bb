#pragma once

#include <QString>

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
    // Whether the project folder may be changed (renamed, moved, removed)
    // while no project of this program has it open: its lock is taken as
    // opening takes it, then let go. False with opening's reason when it
    // cannot be (another process holds it, this one has it open, no lock
    // can be written into it).
    static bool checkFolderIsFree(const QString &folderPath, const QString &folderName, QString *error);

private:
    std::unique_ptr<QLockFile> mLock;
    QString mFolder;
};
