#pragma once

#include "LogEntry.h"

#include <QList>
#include <QMutex>

// Collects every record emitted while it lives (for tests).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<LogEntry> entries() const;
    // Records of the given type whose text contains the fragment.
    int count(int type, const QString &fragment = QString()) const;
    void clear();

private:
    friend class LogSink;
    void add(const LogEntry &entry);

    mutable QMutex mMutex;
    QList<LogEntry> mEntries;
};
