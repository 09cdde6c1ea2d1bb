#pragma once

#include "TransfertEntry.h"

#include <QMap>
#include <QString>

// A transfer log: one entry per path of the site, stored as a UTF-8 text
// file of one line per entry, in path order: "+ <path> <md5>" for a put,
// "- <path>" for a removal. A put line is split at its last space, so paths
// may hold spaces and the MD5 text holds none.
class BaseTransfertSynchroLogger
{
public:
    virtual ~BaseTransfertSynchroLogger() = default;

    // The file the log is loaded from and written to.
    void setFilePath(const QString &path) { mFilePath = path; }
    QString filePath() const { return mFilePath; }

    // Replaces the entries by those of the file; a missing file gives none.
    // A line ends with a line feed or a carriage return and a line feed; an
    // entry whose path or fingerprint holds a control character is refused
    // (logged and left out). False, with the file and the reason in error
    // (the line number for a line that is not an entry), when the file
    // exists but cannot be read or holds such a line: the entries are then
    // empty, so that nothing is done from a partial log.
    bool load(QString *error = nullptr);
    // Writes the entries atomically; false with the reason in error.
    bool write(QString *error = nullptr) const;

    // The entry of a line; kind None when the line is not an entry.
    static TransfertEntry parseLine(const QString &line);
    static QString lineOf(const TransfertEntry &entry);

    const QMap<QString, TransfertEntry> &entries() const { return mEntries; }
    bool contains(const QString &path) const { return mEntries.contains(path); }
    TransfertEntry entry(const QString &path) const { return mEntries.value(path); }
    void addOrReplace(const TransfertEntry &entry) { mEntries.insert(entry.path, entry); }
    void remove(const QString &path) { mEntries.remove(path); }
    void clear() { mEntries.clear(); }

private:
    // Appends the line of the entry with its line feed.
    static void appendLine(QString *text, const TransfertEntry &entry);

    QString mFilePath;
    QMap<QString, TransfertEntry> mEntries;
};
