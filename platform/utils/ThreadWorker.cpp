/*
 * Runs the stored job in the new thread, handing it the caller's map and the worker itself; an
 * empty job ends the run at once.
 */
#include "ThreadWorker.h"

ThreadWorker::ThreadWorker(QVariantMap *map, Job job, QObject *parent)
    : QThread(parent), mMap(map), mJob(std::move(job))
{}

void ThreadWorker::emitWorkingProgress(int done, int total)
{
    emit workingProgressChanged(done, total);
}

void ThreadWorker::emitWorkingTitle(const QString &title)
{
    emit workingTitleChanged(title);
}

void ThreadWorker::run()
{
    if (mJob)
        mJob(*mMap, this);
}
