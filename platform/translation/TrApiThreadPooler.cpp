/*
 * Spreads the jobs over at most three worker threads through a shared counter and brings the
 * results back by queued calls. start() sets up the run's state before a worker exists; the
 * workers then share the job list, the prepared context and the two atomics, while progress and
 * the count of running threads are updated in the queued calls. The last worker's end clears the
 * run and emits finished(), so the object's thread needs a running event loop.
 */
#include "TrApiThreadPooler.h"

#include "TrApiModule_Base.h"

#include <QThread>

#include <algorithm>

TrApiThreadPooler::TrApiThreadPooler(QObject *parent) : QObject(parent) {}

TrApiThreadPooler::~TrApiThreadPooler()
{
    cancel();
    for (const std::unique_ptr<QThread> &thread : mThreads)
        thread->wait();
}

void TrApiThreadPooler::start(const TrApiModule_Base *plugin, const TrApiProcessorContext &prepared)
{
    if (mBusy)
        return;
    mPlugin = plugin;
    mPrepared = prepared;
    mJobs.clear();
    for (TrApiProcessorContext &context : mContexts)
        mJobs.push_back(&context);
    mNextJob = 0;
    mProcessed = 0;
    mCancelled = false;
    mBusy = true;
    emit progressRangeChanged(0, int(mJobs.size()));
    emit progressValueChanged(0);
    const int threads = std::min<int>(THREAD_COUNT, int(mJobs.size()));
    if (threads == 0) {
        // Queued, so that finished() follows the return of start() here too; the handler takes the
        // count of 1 set next down to 0.
        QMetaObject::invokeMethod(this, &TrApiThreadPooler::onThreadFinished, Qt::QueuedConnection);
        mRunningThreads = 1;
        return;
    }
    mRunningThreads = threads;
    for (int i = 0; i < threads; ++i) {
        mThreads.emplace_back(QThread::create([this] { work(); }));
        connect(mThreads.back().get(), &QThread::finished, this, &TrApiThreadPooler::onThreadFinished,
                Qt::QueuedConnection);
        mThreads.back()->start();
    }
}

void TrApiThreadPooler::cancel()
{
    mCancelled = true;
}

void TrApiThreadPooler::work()
{
    const TrApiModule_Base::CancelCheck cancelled = [this] {
        return mCancelled.load();
    };
    // The atomic increment gives an index to one worker only. With 5 jobs, three workers take 0, 1
    // and 2, and whoever is free first takes 3.
    for (int index = mNextJob++; index < int(mJobs.size()) && !mCancelled; index = mNextJob++) {
        TrApiProcessorContext *context = mJobs[size_t(index)];
        if (!mPlugin || !mPlugin->process(context, mPrepared, cancelled))
            continue;
        context->done = true;
        QMetaObject::invokeMethod(this, &TrApiThreadPooler::onJobProcessed, Qt::QueuedConnection);
    }
}

void TrApiThreadPooler::onJobProcessed()
{
    emit progressValueChanged(++mProcessed);
}

void TrApiThreadPooler::onThreadFinished()
{
    if (--mRunningThreads > 0)
        return;
    // Every thread has left its work: a later start() begins with none.
    for (const std::unique_ptr<QThread> &thread : mThreads)
        thread->wait();
    mThreads.clear();
    mJobs.clear();
    // The service key is not kept longer than the run.
    mPrepared = TrApiProcessorContext();
    // Cleared before finished(), so that a slot it calls directly can start the next run.
    mBusy = false;
    emit finished();
}
