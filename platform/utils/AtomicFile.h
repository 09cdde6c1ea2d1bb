#pragma once

#include "FileUtils.h"

#include <QFile>
#include <QString>

#include <functional>

// Writes a file in place of another in one step, for every file the program
// writes where a reader or a crash must never meet half of it (documents,
// settings, logs, archives, the generated site). The content goes into a file
// of a partial-write name beside the target (FileUtils::isPartialWriteName:
// ".trvo-part-", the process id and 16 random hexadecimal digits, a name only
// these writes give), renamed over the target by commit() once complete:
// until then the former file stays, and a write cut short (the program
// killed, the system stopped) leaves only a file of such a name, which the
// folder's owner removes later once its writer is gone
// (FileUtils::removeAbandonedPartialWrite). A write that fails (a full disk, a
// refused rename) closes its partial file and removes it by name before it
// reports the failure: nothing of it stays.
//
// The new file keeps the permissions of the file it replaces. With
// DiskSync::Wait its content is on the disk before the rename.
class AtomicFile
{
public:
    explicit AtomicFile(const QString &path, FileUtils::DiskSync sync = FileUtils::DiskSync::Wait);
    // Discards a write that was opened (finished or not) and not committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Told the path of the partial file before the file exists.
    using Announce = std::function<void(const QString &partialPath)>;

    // Creates the partial file beside the target, whose folder must exist;
    // false with the reason in error. announce (when given) runs first, so
    // that a write whose partial file lies where nothing looks can be
    // recorded before the file can be left behind.
    bool open(QString *error = nullptr, const Announce &announce = {});
    // Where the content goes once open (owned by this object).
    QFile *device() { return &mFile; }
    // The partial file while open; empty otherwise.
    QString partialPath() const { return mFile.fileName(); }
    // Closes the partial file once its content is complete (on the disk
    // with DiskSync::Wait), leaving it under its name for commit(): a write
    // put in place later, beside others. False with the reason in error,
    // nothing written then left behind.
    bool finish(QString *error = nullptr);
    // Puts the content written in place of the target (finishing it first
    // when open); false with the reason in error, nothing written then left
    // behind.
    bool commit(QString *error = nullptr);
    // Gives the write up: the partial file is closed and removed.
    void discard();

private:
    bool fail(QString *error, const QString &reason);

    QString mPath;
    FileUtils::DiskSync mSync;
    QFile mFile;
};
