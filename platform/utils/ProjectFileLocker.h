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

private:
    std::unique_ptr<QLockFile> mLock;
    QString mFolder;
};
