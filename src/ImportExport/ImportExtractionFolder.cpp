#include "ImportExtractionFolder.h"

#include "FileUtils.h"
#include "LogRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString FOLDER_PREFIX = QStringLiteral(".trvo-import-");
const int FOLDER_DIGITS = 16;

const QDir::Filters ALL_ENTRIES = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isRealFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

} // namespace

ImportExtractionFolder::ImportExtractionFolder(const QString &archiveFolder)
    : mRecord(ArchiveWriteRecord::Kind::Import, FileUtils::newPartialWriteName())
{
    // The folder takes the digits of its record.
    const QString name = FOLDER_PREFIX + mRecord.name().right(FOLDER_DIGITS);
    if (!create(archiveFolder, name))
        create(QDir::tempPath(), name);
}

ImportExtractionFolder::~ImportExtractionFolder()
{
    if (isValid())
        removeFolder(mPath, mLock.get());
}

bool ImportExtractionFolder::create(const QString &parent, const QString &name)
{
    const QString path = QDir::cleanPath(parent) + QLatin1Char('/') + name;
    // Found again by the next start wherever the program is killed from now on.
    mRecord.write(path);
    // A new folder, never one that is there already.
    if (!QDir(parent).mkdir(name)) {
        mError = QCoreApplication::translate("ImportExtractionFolder", "The folder %1 cannot be created.")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path + QLatin1Char('/') + lockFileName());
    // Only a process that is gone leaves a lock that may be taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        mError = QCoreApplication::translate("ImportExtractionFolder", "The folder %1 cannot be written.")
                     .arg(QDir::toNativeSeparators(path));
        QDir().rmdir(path);
        return false;
    }
    mLock = std::move(lock);
    mPath = path;
    mError.clear();
    return true;
}

void ImportExtractionFolder::removeFolder(const QString &path, QLockFile *lock)
{
    const QFileInfoList entries = QDir(path).entryInfoList(ALL_ENTRIES);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == lockFileName())
            continue;
        if (isRealFolder(entry))
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    lock->unlock();
    if (!QDir().rmdir(path))
        LOG_RECORD(LogRecord::Failure) << "The import folder " << path << " could not be removed.";
}

bool ImportExtractionFolder::isFolderName(const QString &name)
{
    static const QRegularExpression form(QLatin1Char('^') + QRegularExpression::escape(FOLDER_PREFIX) +
                                         QStringLiteral("[0-9a-f]{%1}$").arg(FOLDER_DIGITS));
    return form.match(name).hasMatch();
}

bool ImportExtractionFolder::removeLeftover(const QString &path)
{
    const QFileInfo folder(path);
    if (!isFolderName(folder.fileName()) || !isRealFolder(folder))
        return true;
    // A stop between the making of the folder and of its lock leaves it
    // empty; without its lock a folder is never known as the program's.
    if (!QFileInfo::exists(path + QLatin1Char('/') + lockFileName())) {
        QDir().rmdir(path);
        return true;
    }
    QLockFile lock(path + QLatin1Char('/') + lockFileName());
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return false;
    LOG_RECORD(LogRecord::Trace) << "Removing the folder of an import that was stopped: " << path;
    removeFolder(path, &lock);
    return true;
}

void ImportExtractionFolder::removeLeftovers(const QString &folder)
{
    // Older records are named by the folder's digits alone.
    static const QRegularExpression olderRecordName(QStringLiteral("^[0-9a-f]{%1}$").arg(FOLDER_DIGITS));
    ArchiveWriteRecord::removeLeftovers(
        ArchiveWriteRecord::Kind::Import, [](const QString &name, const QString &recorded) {
            if (!FileUtils::isPartialWriteName(name) && !olderRecordName.match(name).hasMatch())
                return false;
            // A record names the folder of its own digits, nothing else: one
            // that does not was killed while it was written, before its folder
            // was made.
            return QFileInfo(recorded).fileName() != FOLDER_PREFIX + name.right(FOLDER_DIGITS) ||
                   removeLeftover(recorded);
        });
    if (folder.isEmpty())
        return;
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (isFolderName(entry.fileName()))
            removeLeftover(entry.filePath());
    }
}
