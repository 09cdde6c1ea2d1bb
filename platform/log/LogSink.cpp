/*
 * Hands each record to the installed captures, then stderr, then the log file; one mutex covers
 * that whole path and every change of the settings.
 */
#include "LogSink.h"

#include "LogCapture.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

LogSink &LogSink::instance()
{
    static LogSink sink;
    return sink;
}

void LogSink::emitEntry(const LogEntry &entry)
{
    QMutexLocker lock(&mMutex);
    // Captures run with the mutex held, and it is not recursive: an add that emitted a record
    // would deadlock.
    for (LogCapture *capture : qAsConst(mCaptures))
        capture->add(entry);
    const QByteArray line = entry.format().toUtf8() + '\n';
    if (mStderr && entry.type != 1) {
        fwrite(line.constData(), 1, size_t(line.size()), stderr);
        fflush(stderr);
    }
    if (mFile.isOpen()) {
        mFile.write(line);
        mFile.flush();
    }
}

void LogSink::setLogFilePath(const QString &path)
{
    QMutexLocker lock(&mMutex);
    // The old file is closed before the name changes; an empty path therefore just turns file
    // logging off.
    mFile.close();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    mFile.setFileName(path);
    if (!mFile.open(QIODevice::Append | QIODevice::Text)) {
        // Written to stderr directly, since emitting a record here would lock the mutex a second
        // time.
        const QByteArray msg = "Cannot open the log file " + path.toUtf8() + '\n';
        fwrite(msg.constData(), 1, size_t(msg.size()), stderr);
    }
}

QString LogSink::logFilePath() const
{
    QMutexLocker lock(&mMutex);
    return mFile.isOpen() ? mFile.fileName() : QString();
}

void LogSink::setStderrEnabled(bool enabled)
{
    QMutexLocker lock(&mMutex);
    mStderr = enabled;
}

void LogSink::addCapture(LogCapture *capture)
{
    QMutexLocker lock(&mMutex);
    mCaptures.append(capture);
}

void LogSink::removeCapture(LogCapture *capture)
{
    QMutexLocker lock(&mMutex);
    mCaptures.removeAll(capture);
}
