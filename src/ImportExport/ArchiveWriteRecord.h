#pragma once

#include <QString>

// An archive being written lies as a partial file beside its target, in a
// folder of the user's choice that no start of the program looks into:
// while it is written, its path is recorded in the user's settings folder
// ("exports/", one file per write holding the path), and the record goes
// with this object. An export killed meanwhile leaves both, and
// removeLeftovers() removes such partial files once their writer is gone
// (FileUtils::removeAbandonedPartialWrite), then their records.
class ArchiveWriteRecord
{
public:
    // Records the partial file at partialPath (nothing when empty).
    explicit ArchiveWriteRecord(const QString &partialPath);
    ~ArchiveWriteRecord();
    ArchiveWriteRecord(const ArchiveWriteRecord &) = delete;
    ArchiveWriteRecord &operator=(const ArchiveWriteRecord &) = delete;

    // Removes what killed exports left, as recorded.
    static void removeLeftovers();

private:
    static QString recordsFolder();

    QString mRecord;
};
