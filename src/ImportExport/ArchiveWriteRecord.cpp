#include "ArchiveWriteRecord.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "UserApplicationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

ArchiveWriteRecord::RecordedObserver &recordedObserver()
{
    static ArchiveWriteRecord::RecordedObserver observer;
    return observer;
}

} // namespace

ArchiveWriteRecord::ArchiveWriteRecord(Kind kind, const QString &name) : mRecord(recordsFolder(kind) + name)
{}

ArchiveWriteRecord::~ArchiveWriteRecord()
{
    QFile::remove(mRecord);
}

QString ArchiveWriteRecord::name() const
{
    return QFileInfo(mRecord).fileName();
}

void ArchiveWriteRecord::write(const QString &path)
{
    QString error;
    // The record's name on the disk too, before the thing exists: a stop of
    // the system then still finds it.
    if (!FileUtils::writeFileContent(mRecord, QFile::encodeName(path), &error) ||
        !FileUtils::flushFolderEntries(QFileInfo(mRecord).path(), &error)) {
        LOG_RECORD(LogRecord::Failure) << "What is made at " << path << " is not recorded: " << error;
        return;
    }
    if (recordedObserver())
        recordedObserver()(path);
}

void ArchiveWriteRecord::removeLeftovers(Kind kind, const LeftoverRemoval &removeLeftover)
{
    const QString records = recordsFolder(kind);
    for (const QString &name : QDir(records).entryList(QDir::Files | QDir::Hidden)) {
        // Its maker looks after it, and the record of a record being written
        // may not name its thing yet.
        if (FileUtils::isPartialWriteUnderWay(name))
            continue;
        const QString recorded = QFile::decodeName(FileUtils::readFileContent(records + name));
        if (removeLeftover(name, recorded))
            QFile::remove(records + name);
    }
}

void ArchiveWriteRecord::removeExportLeftovers()
{
    removeLeftovers(Kind::Export, [](const QString &name, const QString &path) {
        if (!FileUtils::isPartialWriteName(name))
            return false;
        // A record names the partial file of its own name, nothing else: one
        // that does not was killed while it was written, before its file was
        // made.
        return QFileInfo(path).fileName() != name || FileUtils::removeAbandonedPartialWrite(path);
    });
}

void ArchiveWriteRecord::setRecordedObserver(const RecordedObserver &observer)
{
    recordedObserver() = observer;
}

QString ArchiveWriteRecord::recordsFolder(Kind kind)
{
    const QString folder = kind == Kind::Export ? QStringLiteral("exports") : QStringLiteral("imports");
    return QDir(UserApplicationSettings::settingsFolder()).filePath(folder) + QLatin1Char('/');
}
