#include "LoggerSynchronization.h"

#include "FileUtils.h"
#include "GeneratedPath.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace {

// The file's device, inode, size and change times: any other content
// written in its place, even through a new file renamed over it, changes
// it. Empty when the file is missing.
QByteArray fileStamp(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    const QList<qulonglong> fields{qulonglong(info.st_dev),          qulonglong(info.st_ino),
                                   qulonglong(info.st_size),         qulonglong(info.st_mtim.tv_sec),
                                   qulonglong(info.st_mtim.tv_nsec), qulonglong(info.st_ctim.tv_sec),
                                   qulonglong(info.st_ctim.tv_nsec)};
    QByteArray stamp;
    for (const qulonglong field : fields)
        stamp += QByteArray::number(field) + ':';
    return stamp;
}

QStringList logFileNames()
{
    return {LoggerSynchronization::loggerFileName(), LoggerSynchronization::syncTransfertFileName(),
            LoggerSynchronization::serverTransfertFileName()};
}

// The key the files of an emptied site are recorded under until the site is
// empty: no object has it (update uids and the other keys hold no space), so
// the next run meets it never, writes everything again and removes the files
// it does not write again.
const QString FORMER_SITE_KEY = QStringLiteral("former site being emptied");

// What the key of a note of noteWrittenWithoutResources starts with, the
// key noted after it: no object has such a key (see FORMER_SITE_KEY).
const QString WRITTEN_WITHOUT_RESOURCES = QStringLiteral("written without the resource index: ");

} // namespace

LoggerSynchronization::LoggerSynchronization(Project *project, int mode)
    : QObject(project), mProject(project), mMode(mode)
{}

QString LoggerSynchronization::logFolder() const
{
    return mProject->generationFolderPath(mMode == MODE_PREVIEW ? Project::GENERATION_PREVIEW
                                                                : Project::GENERATION_FTP);
}

QString LoggerSynchronization::siteRoot() const
{
    if (mMode == MODE_PREVIEW)
        return mProject->generationFolderPath(Project::GENERATION_PREVIEW);
    const bool localFolder = mProject->projectData().publicationSettings().typePublication() == 2;
    return mProject->generationFolderPath(localFolder ? Project::GENERATION_LOCAL : Project::GENERATION_FTP);
}

bool LoggerSynchronization::initLogs(QString *error)
{
    if (matchesFiles()) {
        mKeysMet.clear();
        mPending.clear();
        return true;
    }
    forgetRecords();
    const QString folder = logFolder();
    mSyncLog.open(folder + syncTransfertFileName(), siteRoot());
    mServerLog.setFilePath(folder + serverTransfertFileName());
    if (!mSyncLog.load(error) || !mServerLog.load(error))
        return false;

    const QString loggerPath = folder + loggerFileName();
    const bool hasLogger = QFileInfo::exists(loggerPath);
    const bool hasSyncLog = QFileInfo::exists(mSyncLog.filePath());
    const bool hasServerLog = QFileInfo::exists(mServerLog.filePath());
    if (!hasLogger || !hasSyncLog || !hasServerLog) {
        LOG_RECORD(LogRecord::Trace) << "log clear all : " << hasLogger << " " << hasSyncLog << " "
                                     << hasServerLog;
        return writeEmptyLogs(error);
    }
    QString reason;
    if (!mData.read(loggerPath, &reason)) {
        LOG_RECORD(LogRecord::Failure) << "cant read  logger !";
        mData.items().clear();
        if (error)
            *error =
                tr("Cannot read the change log %1: %2").arg(QDir::toNativeSeparators(loggerPath), reason);
        return false;
    }
    rebuildFileCounts();
    noteFilesMatch();
    return true;
}

bool LoggerSynchronization::matchesFiles(const QStringList &names) const
{
    const QString folder = logFolder();
    if (folder != mStampedFolder || siteRoot() != mStampedSiteRoot)
        return false;
    for (const QString &name : names.isEmpty() ? logFileNames() : names) {
        const QByteArray stamp = mFileStamps.value(name);
        if (stamp.isEmpty() || stamp != fileStamp(folder + name))
            return false;
    }
    return true;
}

void LoggerSynchronization::noteFilesMatch(const QStringList &names)
{
    const QString folder = logFolder();
    const QString root = siteRoot();
    if (folder != mStampedFolder || root != mStampedSiteRoot) {
        mFileStamps.clear();
        mStampedFolder = folder;
        mStampedSiteRoot = root;
    }
    for (const QString &name : names.isEmpty() ? logFileNames() : names)
        mFileStamps.insert(name, fileStamp(folder + name));
}

void LoggerSynchronization::noteChanged(const QStringList &names)
{
    for (const QString &name : names)
        mFileStamps.remove(name);
}

bool LoggerSynchronization::writeEmptyLogs(QString *error)
{
    if (!FileUtils::writeFileContent(logFolder() + loggerFileName(), LogSyncDatas().toDocument(), error))
        return false;
    // The server still holds what its log says, whatever the other logs say.
    QStringList paths{mSyncLog.filePath()};
    if (!QFileInfo::exists(mServerLog.filePath()))
        paths << mServerLog.filePath();
    for (const QString &path : qAsConst(paths)) {
        BaseTransfertSynchroLogger empty;
        empty.setFilePath(path);
        if (!empty.write(error))
            return false;
    }
    return true;
}

bool LoggerSynchronization::hasKey(const QString &key) const
{
    return !key.isEmpty() && mData.items().contains(key);
}

bool LoggerSynchronization::isEmpty() const
{
    return mData.items().isEmpty();
}

bool LoggerSynchronization::setGeneratedFiles(const QString &key, const QStringList &files,
                                              const QHash<QString, QString> &fingerprints)
{
    noteChanged({loggerFileName(), syncTransfertFileName()});
    if (mData.items().contains(key))
        removeKey(key);
    const QString root = siteRoot();
    QStringList recorded;
    QSet<QString> seen;
    for (const QString &file : files) {
        QString error;
        if (seen.contains(file))
            continue;
        seen.insert(file);
        if (!GeneratedPath::check(root, file, &error)) {
            LOG_RECORD(LogRecord::Failure) << error;
            continue;
        }
        recorded.append(file);
    }
    mData.items().insert(key, LogSyncItem(recorded));
    countFiles(recorded, 1);
    // A file written again under the same name ends as a put: the put
    // replaces the removal queued above.
    for (const QString &file : qAsConst(recorded))
        mSyncLog.addPut(file, fingerprints.value(file));
    return true;
}

QStringList LoggerSynchronization::obsoleteKeys() const
{
    QStringList keys;
    for (auto it = mData.items().cbegin(); it != mData.items().cend(); ++it) {
        if (!mKeysMet.contains(it.key()))
            keys.append(it.key());
    }
    return keys;
}

void LoggerSynchronization::noteWrittenWithoutResources(const QString &key)
{
    const QString note = WRITTEN_WITHOUT_RESOURCES + key;
    markKeyMet(note);
    if (!hasKey(note))
        setGeneratedFiles(note, {});
}

QStringList LoggerSynchronization::keysWrittenWithoutResources() const
{
    // The notes lie together in key order.
    QStringList keys;
    for (auto it = mData.items().lowerBound(WRITTEN_WITHOUT_RESOURCES);
         it != mData.items().cend() && it.key().startsWith(WRITTEN_WITHOUT_RESOURCES); ++it)
        keys << it.key().mid(WRITTEN_WITHOUT_RESOURCES.size());
    return keys;
}

void LoggerSynchronization::keepWrittenWithoutResourcesNotes()
{
    for (const QString &key : keysWrittenWithoutResources())
        markKeyMet(WRITTEN_WITHOUT_RESOURCES + key);
}

QSet<QString> LoggerSynchronization::keysMissingFiles(const QStringList &siteFiles) const
{
    QSet<QString> keys;
    // A file deleted from the site by hand is rare: one look-up per file of
    // the folder tells whether any recorded file is missing, and only then
    // are the records gone through.
    const int held = int(std::count_if(siteFiles.cbegin(), siteFiles.cend(),
                                       [this](const QString &file) { return mFileCounts.contains(file); }));
    if (held == mFileCounts.size())
        return keys;
    const auto present = [&siteFiles](const QString &file) {
        return std::binary_search(siteFiles.cbegin(), siteFiles.cend(), file);
    };
    for (auto it = mData.items().cbegin(); it != mData.items().cend(); ++it) {
        const QStringList &files = it->files();
        if (!std::all_of(files.cbegin(), files.cend(), present))
            keys.insert(it.key());
    }
    return keys;
}

QStringList LoggerSynchronization::releasedFiles(const QString &key) const
{
    QStringList released;
    const QStringList files = mData.items().value(key).files();
    for (const QString &file : files) {
        if (mFileCounts.value(file) <= 1 && !released.contains(file))
            released.append(file);
    }
    return released;
}

bool LoggerSynchronization::removeKey(const QString &key)
{
    auto it = mData.items().find(key);
    if (it == mData.items().end())
        return false;
    noteChanged({loggerFileName(), syncTransfertFileName()});
    const QStringList files = it->files();
    mData.items().erase(it);
    countFiles(files, -1);
    for (const QString &file : files) {
        if (!mFileCounts.contains(file))
            mSyncLog.addRemove(file);
    }
    return true;
}

bool LoggerSynchronization::save(QString *error)
{
    // Nothing recorded since the files were read or written: they stay as
    // they are.
    if (matchesFiles({loggerFileName(), syncTransfertFileName()}))
        return true;
    // The transfer log first. A stop between the two writes then leaves the
    // former "logger.xml": the next run misses the keys of this one and
    // generates their objects again, which queues their files again. In the
    // other order the new keys would be recorded while their files were
    // never queued for the server.
    if (!mSyncLog.write(error) ||
        !FileUtils::writeFileContent(logFolder() + loggerFileName(), mData.toDocument(), error))
        return false;
    noteFilesMatch({loggerFileName(), syncTransfertFileName()});
    return true;
}

void LoggerSynchronization::removeInterruptedWrites(const QStringList &siteFiles)
{
    const QString folder = logFolder();
    const QString root = siteRoot();
    QStringList interrupted;
    // The site's folder holds the logs, except for a local publication.
    if (folder != root) {
        for (const QString &name : FileUtils::listFilesInFileSystem(folder, false)) {
            if (FileUtils::isPartialWriteName(name))
                interrupted << folder + name;
        }
    }
    // Only the names the writes give their files: the folder may hold the
    // user's own files, whatever their names. A recorded file is kept.
    for (const QString &file : siteFiles) {
        if (FileUtils::isPartialWriteName(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1)) &&
            !mFileCounts.contains(file) && GeneratedPath::check(root, file))
            interrupted << root + file;
    }
    // A write of a running process is under way, not cut short.
    for (const QString &path : qAsConst(interrupted))
        FileUtils::removeAbandonedPartialWrite(path);
}

QList<TransfertEntry> LoggerSynchronization::pendingTransfers()
{
    mPending.clear();
    for (const TransfertEntry &entry : mSyncLog.entries()) {
        // Only the same put is done already. A removal line of the server
        // log tells of a file that may be there: a removal queued over it
        // is pending too, though neither holds a fingerprint.
        const auto held = mServerLog.entries().constFind(entry.path);
        const bool done = held != mServerLog.entries().cend() && held->kind == TransfertKind::Put &&
                          entry.kind == TransfertKind::Put && held->md5 == entry.md5;
        if (!done)
            mPending.insert(entry.path, entry);
    }
    for (const TransfertEntry &entry : mServerLog.entries()) {
        if (!mSyncLog.contains(entry.path))
            mPending.insert(entry.path, {entry.path, TransfertKind::Remove, QString()});
    }
    const QString root = siteRoot();
    for (auto it = mPending.begin(); it != mPending.end();) {
        QString error;
        if (GeneratedPath::check(root, it.key(), &error)) {
            ++it;
        } else {
            LOG_RECORD(LogRecord::Failure) << error;
            it = mPending.erase(it);
        }
    }
    return mPending.values();
}

bool LoggerSynchronization::markTransferDone(const QString &path)
{
    noteChanged({syncTransfertFileName(), serverTransfertFileName()});
    const auto pending = mPending.constFind(path);
    if (pending == mPending.constEnd()) {
        mServerLog.remove(path);
        return false;
    }
    const TransfertEntry done = pending.value();
    if (done.kind == TransfertKind::Remove && mSyncLog.contains(path))
        mSyncLog.remove(path);
    // A put carried out over a removal line of the server log replaces it:
    // the file is on the server now.
    if (!mServerLog.contains(path) || done.kind == TransfertKind::Put)
        mServerLog.addOrReplace(done);
    else
        mServerLog.remove(path);
    return true;
}

bool LoggerSynchronization::recordUploadTemporaries(const QStringList &paths, QString *error)
{
    if (paths.isEmpty())
        return true;
    noteChanged({serverTransfertFileName()});
    for (const QString &path : paths)
        mServerLog.addOrReplace({path, TransfertKind::Remove, QString()});
    return mServerLog.write(error);
}

void LoggerSynchronization::forgetUploadTemporaries(const QStringList &paths)
{
    noteChanged({serverTransfertFileName()});
    for (const QString &path : paths)
        mServerLog.remove(path);
}

bool LoggerSynchronization::saveTransferLogs(QString *error)
{
    if (matchesFiles({syncTransfertFileName(), serverTransfertFileName()}))
        return true;
    if (!mSyncLog.write(error) || !mServerLog.write(error))
        return false;
    noteFilesMatch({syncTransfertFileName(), serverTransfertFileName()});
    return true;
}

void LoggerSynchronization::clear(ServerRecord server, const QStringList &keptFolders)
{
    LogSyncDatas former;
    const bool loggerRead = readFormerRecords(&former);
    const LogSyncDatas kept = keptRecords(former, keptFolders);
    const QStringList keptFiles = filesOf(kept);
    const bool serverHoldsFiles = keepServerRecord(server, keptFiles);
    recordFormerSite(former, kept);
    // The files go before the logs that describe them: after a stop in
    // between, the next run finds them recorded and removes what is left.
    const QString folder = logFolder();
    const QString root = siteRoot();
    bool emptied = FileUtils::removeContentDirectory(
        folder, true, logFileNames() + (root == folder ? keptFiles : QStringList()));
    if (root != folder && !root.isEmpty())
        emptied = FileUtils::removeContentDirectory(root, true, keptFiles) && emptied;
    if (emptied && kept.items().isEmpty()) {
        QStringList names{syncTransfertFileName(), loggerFileName()};
        if (!serverHoldsFiles)
            names << serverTransfertFileName();
        removeLogFiles(names);
    } else if (emptied) {
        writeKeptLogs(kept, keptFiles);
    } else {
        // The logs stay: the next run removes the files they record. A log
        // that cannot be read records nothing and would stop every run:
        // "logger.xml" goes all the same (the next run writes everything
        // again), the sync log is written empty.
        LOG_RECORD(LogRecord::Failure) << "The generated site in " << folder << " could not be emptied";
        if (!loggerRead)
            removeLogFiles({loggerFileName()});
        BaseTransfertSynchroLogger syncLog;
        syncLog.setFilePath(folder + syncTransfertFileName());
        QString error;
        if (!syncLog.load() && !syncLog.write(&error))
            LOG_RECORD(LogRecord::Failure) << error;
    }
    forgetRecords();
    mPageKeys.clear();
}

bool LoggerSynchronization::keepServerRecord(ServerRecord server, const QStringList &keptFiles)
{
    ServerTransfertSynchroLogger record;
    record.setFilePath(logFolder() + serverTransfertFileName());
    QString error;
    // A damaged record is no record.
    if (!record.load(&error))
        LOG_RECORD(LogRecord::Failure) << error;
    if (server == ServerRecord::Forget)
        record.clear();
    const QSet<QString> kept(keptFiles.cbegin(), keptFiles.cend());
    const QMap<QString, TransfertEntry> held = record.entries();
    for (const TransfertEntry &entry : held) {
        if (!kept.contains(entry.path))
            record.addOrReplace({entry.path, TransfertKind::Remove, QString()});
    }
    // Written even empty: a log missing would make the next run forget the
    // others, the record of the former site among them.
    if (!record.write(&error))
        LOG_RECORD(LogRecord::Failure) << error;
    return !held.isEmpty();
}

void LoggerSynchronization::removeLogFiles(const QStringList &names)
{
    const QString folder = logFolder();
    for (const QString &name : names) {
        if (QFileInfo::exists(folder + name) && !QFile::remove(folder + name))
            LOG_RECORD(LogRecord::Failure) << "Cannot remove the change log " << folder + name;
    }
}

bool LoggerSynchronization::readFormerRecords(LogSyncDatas *records) const
{
    const QString path = logFolder() + loggerFileName();
    if (!QFileInfo::exists(path))
        return true;
    QString error;
    if (records->read(path, &error))
        return true;
    // Nothing can be told of the site then: it is emptied all the same.
    LOG_RECORD(LogRecord::Failure) << "Cannot read the change log " << path << ": " << error;
    records->items().clear();
    return false;
}

LogSyncDatas LoggerSynchronization::keptRecords(const LogSyncDatas &records,
                                                const QStringList &keptFolders) const
{
    LogSyncDatas kept;
    if (keptFolders.isEmpty())
        return kept;
    const QString root = siteRoot();
    const auto keptFile = [&](const QString &file) {
        return std::any_of(keptFolders.cbegin(), keptFolders.cend(),
                           [&file](const QString &folder) { return file.startsWith(folder); }) &&
               QFileInfo(root + file).isFile();
    };
    for (auto it = records.items().cbegin(); it != records.items().cend(); ++it) {
        const QStringList files = it->files();
        if (!files.isEmpty() && std::all_of(files.cbegin(), files.cend(), keptFile))
            kept.items().insert(it.key(), it.value());
    }
    return kept;
}

QStringList LoggerSynchronization::filesOf(const LogSyncDatas &records)
{
    QStringList files;
    QSet<QString> seen;
    for (const LogSyncItem &item : records.items()) {
        for (const QString &file : item.files()) {
            if (!seen.contains(file)) {
                seen.insert(file);
                files << file;
            }
        }
    }
    return files;
}

void LoggerSynchronization::recordFormerSite(const LogSyncDatas &records, const LogSyncDatas &kept)
{
    const QStringList keptFiles = filesOf(kept);
    const QSet<QString> stay(keptFiles.cbegin(), keptFiles.cend());
    QStringList gone;
    for (const QString &file : filesOf(records)) {
        if (!stay.contains(file))
            gone << file;
    }
    if (gone.isEmpty())
        return;
    LogSyncDatas former = kept;
    former.items().insert(FORMER_SITE_KEY, LogSyncItem(gone));
    QString error;
    if (!FileUtils::writeFileContent(logFolder() + loggerFileName(), former.toDocument(), &error))
        LOG_RECORD(LogRecord::Failure) << error;
}

void LoggerSynchronization::writeKeptLogs(LogSyncDatas kept, const QStringList &keptFiles)
{
    const QString folder = logFolder();
    const QString root = siteRoot();
    BaseTransfertSynchroLogger former;
    former.setFilePath(folder + syncTransfertFileName());
    QString error;
    if (!former.load(&error))
        LOG_RECORD(LogRecord::Failure) << error;
    // The sync log first, as save() writes them.
    BaseTransfertSynchroLogger syncLog;
    syncLog.setFilePath(former.filePath());
    for (const QString &file : keptFiles) {
        TransfertEntry entry = former.entry(file);
        if (entry.kind != TransfertKind::Put)
            entry = {file, TransfertKind::Put, FileUtils::md5(root + file)};
        syncLog.addOrReplace(entry);
    }
    if (!syncLog.write(&error) ||
        !FileUtils::writeFileContent(folder + loggerFileName(), kept.toDocument(), &error))
        LOG_RECORD(LogRecord::Failure) << error;
}

void LoggerSynchronization::forgetRecords()
{
    mFileStamps.clear();
    mKeysMet.clear();
    mData.items().clear();
    mFileCounts.clear();
    mSyncLog.clear();
    mSyncLog.close();
    mServerLog.clear();
    mPending.clear();
}

void LoggerSynchronization::countFiles(const QStringList &files, int step)
{
    QSet<QString> counted;
    for (const QString &file : files) {
        if (counted.contains(file))
            continue;
        counted.insert(file);
        const int count = mFileCounts.value(file) + step;
        if (count > 0)
            mFileCounts.insert(file, count);
        else
            mFileCounts.remove(file);
    }
}

void LoggerSynchronization::rebuildFileCounts()
{
    mFileCounts.clear();
    for (const LogSyncItem &item : mData.items())
        countFiles(item.files(), 1);
}
