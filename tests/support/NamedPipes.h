#pragma once

#include "TestDeadlines.h"
#include "ThreadWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe at path (its folder created); false when it cannot be made.
inline bool makeNamedPipe(const QString &path)
{
    QFile::remove(path);
    return QDir().mkpath(QFileInfo(path).path()) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Runs the job on a worker thread, as a worker dialog does, and waits for its
// end until the deadline. False when the job was still running then: the
// pipes are opened for writing once, so that a reader waiting on one of them
// goes on and the job ends, and the test fails instead of hanging.
inline bool runJobBeforeDeadline(QVariantMap &map, const ThreadWorker::Job &job, const QStringList &pipes,
                                 unsigned long deadlineMs = TEST_WAIT_MS)
{
    ThreadWorker worker(&map, job);
    worker.start();
    if (worker.wait(deadlineMs))
        return true;
    for (const QString &pipe : pipes) {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    worker.wait();
    return false;
}
