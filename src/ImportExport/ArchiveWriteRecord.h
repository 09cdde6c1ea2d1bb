#pragma once

#include <QString>

#include <functional>

// What an export or an import makes in a folder that no start of the program
// looks into (an archive's partial file beside its target, an extraction
// folder beside an archive) is recorded in the user's settings folder before
// it exists: one record per thing made, in the folder of the records of its
// kind ("exports/", "imports/"), holding the thing's path. A record is named
// with one of the program's partial-write names (FileUtils), which names the
// process that makes the thing; it is written atomically and is on the disk
// before the thing is made, and it goes with this object, once the thing is
// gone or in its place. So a run killed at any point leaves nothing that no
// record names, and the next start finds every leftover again
// (removeLeftovers).
class ArchiveWriteRecord
{
public:
    enum class Kind { Export, Import };

    // The record of that name (a partial-write name of this process) among
    // those of the kind; nothing is written yet.
    ArchiveWriteRecord(Kind kind, const QString &name);
    // Removes the record.
    ~ArchiveWriteRecord();
    ArchiveWriteRecord(const ArchiveWriteRecord &) = delete;
    ArchiveWriteRecord &operator=(const ArchiveWriteRecord &) = delete;

    // The record's name.
    QString name() const;
    // Records path, in place of what the record held, before the thing is
    // made there. A record that cannot be written is logged: the thing is
    // made all the same.
    void write(const QString &path);

    // Removes what the thing at path, recorded under the record's name, left;
    // true when nothing of it is left to look after (removed, gone, or no
    // such thing), false to keep the record.
    using LeftoverRemoval = std::function<bool(const QString &name, const QString &path)>;
    // Hands every record of the kind whose maker no longer runs to
    // removeLeftover, and removes the records it is done with.
    static void removeLeftovers(Kind kind, const LeftoverRemoval &removeLeftover);
    // Removes the partial files of the exports killed before their end, and
    // their records.
    static void removeExportLeftovers();

    // Told the path of every record written, once it is on the disk and
    // before the thing is made (the tests stop a process there).
    using RecordedObserver = std::function<void(const QString &recordedPath)>;
    static void setRecordedObserver(const RecordedObserver &observer);

private:
    static QString recordsFolder(Kind kind);

    QString mRecord;
};
