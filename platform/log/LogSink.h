#pragma once

#include "LogEntry.h"

#include <QFile>
#include <QMutex>

class LogCapture;

// Process-wide destination of the log records: a file and stderr, plus the
// captures that tests install. Thread-safe.
class LogSink
{
public:
    static LogSink &instance();

    void emitEntry(const LogEntry &entry);
    // Log file path; empty until the application's data folder is known.
    void setLogFilePath(const QString &path);
    QString logFilePath() const;
    void setStderrEnabled(bool enabled);

private:
    friend class LogCapture;
    void addCapture(LogCapture *capture);
    void removeCapture(LogCapture *capture);

    mutable QMutex mMutex;
    QFile mFile;
    bool mStderr = true;
    QList<LogCapture *> mCaptures;
};
