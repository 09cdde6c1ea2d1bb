#include "ArchiveWriteRecord.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "UserApplicationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ArchiveWriteRecord::ArchiveWriteRecord(const QString &partialPath)
{
    if (partialPath.isEmpty())
        return;
    // Named like the partial file, whose name is new.
    const QString record = recordsFolder() + QFileInfo(partialPath).fileName();
    QString error;
    if (FileUtils::writeFileContent(record, QFile::encodeName(partialPath), &error))
        mRecord = record;
    else
        LOG_RECORD(LogRecord::Failure)
            << "The archive being written " << partialPath << " is not recorded: " << error;
}

ArchiveWriteRecord::~ArchiveWriteRecord()
{
    if (!mRecord.isEmpty())
        QFile::remove(mRecord);
}

void ArchiveWriteRecord::removeLeftovers()
{
    const QString records = recordsFolder();
    for (const QString &name : QDir(records).entryList(QDir::Files | QDir::Hidden)) {
        if (!FileUtils::isPartialWriteName(name))
            continue;
        const QString recorded = QFile::decodeName(FileUtils::readFileContent(records + name));
        // A record names the partial file of its own name, nothing else: a
        // file that does not may be another process's record being written,
        // and goes only once its writer is gone.
        if (QFileInfo(recorded).fileName() != name || FileUtils::removeAbandonedPartialWrite(recorded))
            FileUtils::removeAbandonedPartialWrite(records + name);
    }
}

QString ArchiveWriteRecord::recordsFolder()
{
    return QDir(UserApplicationSettings::settingsFolder()).filePath(QStringLiteral("exports")) +
           QLatin1Char('/');
}
