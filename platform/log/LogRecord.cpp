/*
 * Collects the streamed text and hands it to the LogSink as one entry when the record is
 * destroyed.
 */
#include "LogRecord.h"

#include "LogSink.h"

LogRecord::LogRecord(int type, const char *file, const char *function, int line)
    : mType(type), mFile(file), mFunction(function), mLine(line), mStream(&mText)
{
    // Strings appear without quotes, and no spaces are added between the parts.
    mStream.noquote().nospace();
}

LogRecord::~LogRecord()
{
    LogEntry entry;
    entry.type = mType;
    entry.file = QString::fromUtf8(mFile);
    entry.function = QString::fromUtf8(mFunction);
    entry.line = mLine;
    entry.text = mText;
    LogSink::instance().emitEntry(entry);
}
