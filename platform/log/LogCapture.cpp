/*
 * Registers with the LogSink for its whole life and stores the entries passed to add(), with one
 * mutex guarding the list.
 */
#include "LogCapture.h"

#include "LogSink.h"

LogCapture::LogCapture()
{
    LogSink::instance().addCapture(this);
}

LogCapture::~LogCapture()
{
    LogSink::instance().removeCapture(this);
}

QList<LogEntry> LogCapture::entries() const
{
    // The copy is made under the lock, so the caller can walk it while records still arrive.
    QMutexLocker lock(&mMutex);
    return mEntries;
}

int LogCapture::count(int type, const QString &fragment) const
{
    QMutexLocker lock(&mMutex);
    int n = 0;
    for (const LogEntry &e : mEntries)
        if (e.type == type && (fragment.isEmpty() || e.text.contains(fragment)))
            ++n;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&mMutex);
    mEntries.clear();
}

void LogCapture::add(const LogEntry &entry)
{
    QMutexLocker lock(&mMutex);
    mEntries.append(entry);
}
