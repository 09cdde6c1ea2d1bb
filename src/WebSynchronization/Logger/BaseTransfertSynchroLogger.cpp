#include "BaseTransfertSynchroLogger.h"

#include "FileUtils.h"
#include "GeneratedPath.h"
#include "LogRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

const char PUT_PREFIX[] = "+ ";
const char REMOVE_PREFIX[] = "- ";

QString transfertLogTr(const char *text)
{
    return QCoreApplication::translate("BaseTransfertSynchroLogger", text);
}

} // namespace

bool BaseTransfertSynchroLogger::load(QString *error)
{
    mEntries.clear();
    QFile file(mFilePath);
    if (!file.exists())
        return true;
    const auto fail = [&](const QString &reason) {
        mEntries.clear();
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(transfertLogTr("Cannot read the transfer log %1: %2")
                        .arg(QDir::toNativeSeparators(mFilePath), file.errorString()));
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line feed that ends the last line opens no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // A line ends with a line feed, or a carriage return and a line feed.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const TransfertEntry entry = parseLine(line);
        if (entry.kind == TransfertKind::None)
            return fail(transfertLogTr("The transfer log %1 is damaged at line %2: \"%3\"")
                            .arg(QDir::toNativeSeparators(mFilePath))
                            .arg(i + 1)
                            .arg(line));
        // What is left of the line is the entry, exactly: a path or a
        // fingerprint holding another line end or control character names
        // no file of the site, and writing it back would change it.
        if (GeneratedPath::hasControlCharacter(entry.path) || GeneratedPath::hasControlCharacter(entry.md5)) {
            LOG_RECORD(LogRecord::Failure) << "Transfer log " << mFilePath << ", line " << i + 1
                                           << ": an entry holding a control character is refused";
            continue;
        }
        mEntries.insert(entry.path, entry);
    }
    return true;
}

bool BaseTransfertSynchroLogger::write(QString *error) const
{
    // About 70 characters a line: one allocation for most logs, and one
    // conversion of the whole text rather than one per path.
    QString text;
    text.reserve(mEntries.size() * 80);
    for (const TransfertEntry &entry : mEntries)
        appendLine(&text, entry);
    return FileUtils::writeFileContent(mFilePath, text.toUtf8(), error);
}

TransfertEntry BaseTransfertSynchroLogger::parseLine(const QString &line)
{
    TransfertEntry entry;
    if (line.startsWith(QLatin1String(PUT_PREFIX))) {
        const int space = line.lastIndexOf(QLatin1Char(' '));
        if (space < 4)
            return entry;
        entry.kind = TransfertKind::Put;
        entry.path = line.mid(2, space - 2);
        entry.md5 = line.mid(space + 1);
    } else if (line.startsWith(QLatin1String(REMOVE_PREFIX))) {
        entry.kind = TransfertKind::Remove;
        entry.path = line.mid(2);
    }
    return entry;
}

QString BaseTransfertSynchroLogger::lineOf(const TransfertEntry &entry)
{
    QString line;
    appendLine(&line, entry);
    line.chop(1);
    return line;
}

void BaseTransfertSynchroLogger::appendLine(QString *text, const TransfertEntry &entry)
{
    const bool put = entry.kind == TransfertKind::Put;
    *text += QLatin1String(put ? PUT_PREFIX : REMOVE_PREFIX);
    *text += entry.path;
    if (put) {
        *text += QLatin1Char(' ');
        *text += entry.md5;
    }
    *text += QLatin1Char('\n');
}
