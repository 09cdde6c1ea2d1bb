/*
 * Turns an entry into one line, stamped with the time of the format() call.
 */
#include "LogEntry.h"

#include <QDateTime>
#include <QFileInfo>

QString LogEntry::format() const
{
    return QStringLiteral("%1 [%2] %3:%4 %5: %6")
        .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
        .arg(type)
        .arg(QFileInfo(file).fileName())
        .arg(line)
        .arg(function, text);
}
