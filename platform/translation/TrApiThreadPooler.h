#pragma once

#include "TrApiProcessorContext.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class QThread;
class TrApiModule_Base;

// Runs the translation jobs of its context list through a plug-in on a few
// threads of its own. The list is filled before start() and read after
// finished(); progress counts the jobs processed. cancel() stops the
// running requests and leaves the jobs not reached without their done flag;
// the destructor cancels and waits for its threads.
class TrApiThreadPooler : public QObject
{
    Q_OBJECT

public:
    static constexpr int THREAD_COUNT = 3;

    explicit TrApiThreadPooler(QObject *parent = nullptr);
    ~TrApiThreadPooler() override;

    QList<TrApiProcessorContext> &contexts() { return mContexts; }
    // Processes every context through the plug-in (not owned, outlives the
    // pool) with what its preparation read; finished() follows, also for an
    // empty list.
    void start(const TrApiModule_Base *plugin, const TrApiProcessorContext &prepared);
    bool isBusy() const { return mBusy; }
    void cancel();

signals:
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int value);
    void finished();

private:
    void work();
    void onJobProcessed();
    void onThreadFinished();

    QList<TrApiProcessorContext> mContexts;
    // The contexts' places while the threads run: the list is not touched.
    std::vector<TrApiProcessorContext *> mJobs;
    const TrApiModule_Base *mPlugin = nullptr;
    TrApiProcessorContext mPrepared;
    std::vector<std::unique_ptr<QThread>> mThreads;
    std::atomic<int> mNextJob{0};
    std::atomic<bool> mCancelled{false};
    int mProcessed = 0;
    int mRunningThreads = 0;
    bool mBusy = false;
};
