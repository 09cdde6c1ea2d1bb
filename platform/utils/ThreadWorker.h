#pragma once

#include <QThread>
#include <QVariantMap>

#include <functional>

// A worker thread that runs one job with the job map; ThreadWorkerDialog
// (widget library) runs one behind a modal dialog. The job reports through emitWorkingProgress / emitWorkingTitle (the dialog
// receives them queued) and looks at isInterruptionRequested() to stop early.
// The map belongs to the caller, who waits until the job ends.
class ThreadWorker : public QThread
{
    Q_OBJECT

public:
    using Job = std::function<void(QVariantMap &, ThreadWorker *)>;

    ThreadWorker(QVariantMap *map, Job job, QObject *parent = nullptr);

    // Progress of the job: done steps out of total (total <= 0: unknown).
    void emitWorkingProgress(int done, int total);
    // A new title for the dialog (rich text allowed).
    void emitWorkingTitle(const QString &title);

signals:
    void workingProgressChanged(int done, int total);
    void workingTitleChanged(const QString &title);

protected:
    void run() override;

private:
    QVariantMap *mMap;
    Job mJob;
};
