#pragma once

#include "AppSynchroLoggerForTransfertLogger.h"
#include "LogSyncDatas.h"
#include "PageKeysMemory.h"
#include "ServerRecord.h"
#include "ServerTransfertSynchroLogger.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

class Project;

// The change log of one generation target of the project (the preview or
// the publication), child of the project. It remembers the files written
// for each sync key ("logger.xml"), so that an unchanged object is not
// generated again and the files of a vanished one are deleted, and it keeps
// two transfer logs: the site as it should be on the server
// ("logger_transfert_sync.txt") and as it is known to be there
// ("logger_transfert_server.txt"); their difference is what an upload has
// to do. The three files lie in the log folder; they are never generated
// files themselves.
//
// Used by one generation run at a time, on the run's thread.
class LoggerSynchronization : public QObject
{
    Q_OBJECT
public:
    enum Mode { MODE_PREVIEW = 1, MODE_PUBLICATION = 2 };

    static QString loggerFileName() { return QStringLiteral("logger.xml"); }
    static QString syncTransfertFileName() { return QStringLiteral("logger_transfert_sync.txt"); }
    static QString serverTransfertFileName() { return QStringLiteral("logger_transfert_server.txt"); }

    LoggerSynchronization(Project *project, int mode);

    int mode() const { return mMode; }
    Project *project() const { return mProject; }
    // Where the three files lie: the preview folder (mode 1) or the www
    // folder (mode 2), ending with "/".
    QString logFolder() const;
    // The folder whose files the sync transfer log fingerprints: the
    // preview folder, or for the publication the local publication folder
    // when the project publishes into a folder, else the www folder.
    QString siteRoot() const;

    // Starts a run: forgets the keys met and reloads the three files, unless
    // each is still the file this log last read or wrote and nothing was
    // changed in memory since (the records are then those of the files). When
    // one of them is missing, "logger.xml" and the sync log are written
    // empty, and the server log too when it is the one missing (the entries
    // read from the others stay in memory), so that everything is generated
    // again while what the server holds stays known. False, with the file
    // and the reason in error, when a file cannot be read, holds a damaged
    // line or cannot be written: nothing is then done from a partial log.
    bool initLogs(QString *error = nullptr);

    // True when the key is not empty and files are recorded for it.
    bool hasKey(const QString &key) const;
    // True when no key is recorded: the run then generates everything.
    bool isEmpty() const;
    // The files recorded for each key.
    const QMap<QString, LogSyncItem> &records() const { return mData.items(); }
    bool isKeyMet(const QString &key) const { return mKeysMet.contains(key); }
    void markKeyMet(const QString &key) { mKeysMet.insert(key); }
    QSet<QString> keysMet() const { return mKeysMet; }
    // Records the files (relative to the site's folder) written for the
    // key: the files it held before are queued as removals, unless another
    // key still lists them, then the new ones as puts. A refused path is
    // logged and left out. The fingerprints are the MD5 (hexadecimal) of
    // files whose content the caller has just written into the site's
    // folder, by path; the other files are read. Always true.
    bool setGeneratedFiles(const QString &key, const QStringList &files,
                           const QHash<QString, QString> &fingerprints = {});
    // The recorded keys not met in this run, in key order.
    QStringList obsoleteKeys() const;
    // The recorded keys one of whose files the site's folder lacks;
    // siteFiles lists the folder, sorted, as FileUtils::listFilesInFileSystem
    // does.
    QSet<QString> keysMissingFiles(const QStringList &siteFiles) const;
    // Notes that the key's files were written while pictures or files they
    // show were left out: the project's index of them did not list them, or
    // could not be read. The note
    // is a key of the log, met in this run, so it is saved with the records
    // of the run (a run stopped before its save leaves the former notes) and
    // stays until a run drops it with the obsolete keys.
    void noteWrittenWithoutResources(const QString &key);
    // The keys noted so, in key order.
    QStringList keysWrittenWithoutResources() const;
    // Marks every note met: the notes outlive this run.
    void keepWrittenWithoutResourcesNotes();
    // The files of the key that no other key lists: those that go with it.
    QStringList releasedFiles(const QString &key) const;
    // Drops the key, queueing its released files as removals; false when
    // the key is not recorded.
    bool removeKey(const QString &key);
    // Writes the sync transfer log, then "logger.xml", unless both files
    // still hold the records in memory; false with the file and the reason
    // in error.
    bool save(QString *error = nullptr);
    // Removes what writes cut short left in the log folder and in the
    // site's folder: the files of a partial-write name
    // (FileUtils::isPartialWriteName) that no key records, and no other.
    // siteFiles lists the site's folder (siteRoot()), as
    // FileUtils::listFilesInFileSystem does. For the start of a run, once
    // the logs are loaded.
    void removeInterruptedWrites(const QStringList &siteFiles);

    // The transfers the server still needs, in path order: every entry of
    // the sync log but a put the server log holds with the same
    // fingerprint (a removal line there means the file may be on the
    // server, so a removal queued over it is pending too), and the removal
    // of every path the server log holds but the sync log does not. Refused
    // paths are logged and left out.
    QList<TransfertEntry> pendingTransfers();
    // Records one transfer carried out (in memory): the server log takes
    // the put, or drops the removed path.
    bool markTransferDone(const QString &path);
    // Where the uploads of a run go until each is complete (the FTP
    // client's temporary names, paths in the site): records their removal
    // in the server transfer log and writes that log at once, before
    // anything is uploaded. An upload cut short (the program killed) leaves
    // its file under such a name; the next run finds the removal pending
    // and carries it out, and only what was recorded so is removed. False
    // with the reason in error: nothing is to be uploaded then.
    bool recordUploadTemporaries(const QStringList &paths, QString *error = nullptr);
    // Drops those records (in memory) once the uploads they served are over.
    void forgetUploadTemporaries(const QStringList &paths);
    // Writes the sync transfer log, then the server transfer log, unless
    // both files still hold the records in memory; false with the reason of
    // the first failure in error.
    bool saveTransferLogs(QString *error = nullptr);

    // Empties the site the log describes (the log folder but for the three
    // files, and the local publication folder when the log's site lies
    // there), then removes "logger.xml" and the sync log, and forgets every
    // record and closes the sync log: the next run generates everything
    // again (and walks every page). The server log keeps what the server
    // holds as removals, for the next upload to replace, or is removed as
    // the record says. A stop at any point leaves logs the next run finishes
    // the work from: the files of the former site stay recorded, under a key
    // no object has, until the site is empty. When the site cannot be
    // emptied, a "logger.xml" that cannot be read is removed all the same,
    // and a sync log that cannot be read is written empty: they record
    // nothing, and would stop every later run.
    // The records whose every file lies under one of keptFolders (folders of
    // the site, ending with "/") and is in the site's folder stay as they
    // are, with their files, in the site, in the transfer logs and so on
    // the server: files no run could write again (the project's pictures
    // and files while their index cannot be read).
    void clear(ServerRecord server, const QStringList &keptFolders = QStringList());
    // The keys each page met at the last walk of a run of this log.
    PageKeysMemory &pageKeys() { return mPageKeys; }

    const AppSynchroLoggerForTransfertLogger &syncTransfertLog() const { return mSyncLog; }
    const ServerTransfertSynchroLogger &serverTransfertLog() const { return mServerLog; }

private:
    // Forgets the records and the keys met and closes the sync log.
    void forgetRecords();
    // The number of keys listing each recorded file.
    void countFiles(const QStringList &files, int step);
    void rebuildFileCounts();
    // Writes "logger.xml" and the sync log empty, and the server log when it
    // is missing; false with the reason in error.
    bool writeEmptyLogs(QString *error);
    // What clear does first: the server log as the record says, the kept
    // files as they were (true when it then names files of the server),
    // then every file of "logger.xml" but the kept ones under one key no
    // object has, beside the kept records.
    bool keepServerRecord(ServerRecord server, const QStringList &keptFiles);
    void recordFormerSite(const LogSyncDatas &records, const LogSyncDatas &kept);
    // The records of "logger.xml"; false (none) when it cannot be read: it
    // then tells nothing.
    bool readFormerRecords(LogSyncDatas *records) const;
    // The records that clear keeps for keptFolders.
    LogSyncDatas keptRecords(const LogSyncDatas &records, const QStringList &keptFolders) const;
    // Every file of the records, once.
    static QStringList filesOf(const LogSyncDatas &records);
    // What clear leaves of the logs of an emptied site that kept files: the
    // sync log holds their puts only, "logger.xml" their records.
    void writeKeptLogs(LogSyncDatas kept, const QStringList &keptFiles);
    // Removes the log files of the names from the log folder (logged when
    // one cannot be).
    void removeLogFiles(const QStringList &names);
    // Whether the records in memory are those of the log files of the names
    // (every one when none is given) as they are on disk now.
    bool matchesFiles(const QStringList &names = QStringList()) const;
    // Notes the log files of the names (every one when none is given) as
    // holding what the records in memory now are.
    void noteFilesMatch(const QStringList &names = QStringList());
    // Forgets that the log files of the names hold the records in memory.
    void noteChanged(const QStringList &names);

    Project *mProject;
    int mMode;
    LogSyncDatas mData;
    QHash<QString, int> mFileCounts;
    AppSynchroLoggerForTransfertLogger mSyncLog;
    ServerTransfertSynchroLogger mServerLog;
    QMap<QString, TransfertEntry> mPending;
    QSet<QString> mKeysMet;
    // By file name, the identity each log file had when it was last read or
    // written, for the files whose content the records in memory still are.
    QHash<QString, QByteArray> mFileStamps;
    QString mStampedFolder;
    QString mStampedSiteRoot;
    PageKeysMemory mPageKeys;
};
