#pragma once

#include "ImportExport/ArchiveWriteRecord.h"

#include <QLockFile>
#include <QString>

#include <memory>

// The folder an archive is extracted into before its project takes its place:
// a hidden folder beside the archive, on the disk where the project then
// stays, so that it is moved there and not copied; in the system's temporary
// folder when nothing can be written beside the archive.
//
// Its name is the program's own, ".trvo-import-" and 16 random hexadecimal
// digits, and it holds a lock file (".trvo-import.lock", QLockFile) taken for
// as long as the import runs: the lock tells that the folder is the
// program's and whether the import that made it still runs. Each folder is
// also recorded in the user's settings folder (ArchiveWriteRecord, a record
// whose name ends with the folder's digits) before it is made, until it is
// removed. The object removes the folder and its record when it goes; an
// import killed meanwhile leaves them, and removeLeftovers() removes such
// folders later: the recorded ones, and those of that name beside the next
// archive imported. A folder of another name, one without the lock, or one
// whose lock a running process holds, is never removed (an empty one
// excepted).
class ImportExtractionFolder
{
public:
    // Makes the folder for the archive in archiveFolder.
    explicit ImportExtractionFolder(const QString &archiveFolder);
    ~ImportExtractionFolder();
    ImportExtractionFolder(const ImportExtractionFolder &) = delete;
    ImportExtractionFolder &operator=(const ImportExtractionFolder &) = delete;

    bool isValid() const { return !mPath.isEmpty(); }
    // Why the folder could not be made.
    QString errorString() const { return mError; }
    // The folder, without a final "/".
    QString path() const { return mPath; }

    // Removes what killed imports left: the folders recorded in the settings
    // folder, and the folders of an extraction's name in folder (when given).
    static void removeLeftovers(const QString &folder = QString());
    // Whether the name (without folder) is one an extraction folder takes.
    static bool isFolderName(const QString &name);
    // The lock file inside each extraction folder.
    static QString lockFileName() { return QStringLiteral(".trvo-import.lock"); }

private:
    // Records the folder of the name in parent, then makes it and takes its
    // lock; false with the reason in mError.
    bool create(const QString &parent, const QString &name);
    // Removes everything but the lock, then the lock, then the folder: a stop
    // on the way leaves a folder that is still known as the program's.
    static void removeFolder(const QString &path, QLockFile *lock);
    // Removes the extraction folder at path when it is a leftover; true when
    // nothing of it is left to look after (removed, gone, or not one).
    static bool removeLeftover(const QString &path);

    // Goes after the folder.
    ArchiveWriteRecord mRecord;
    QString mPath;
    QString mError;
    std::unique_ptr<QLockFile> mLock;
};
