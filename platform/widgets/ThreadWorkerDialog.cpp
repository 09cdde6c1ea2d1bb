/*
 * Runs a job on a worker thread under a modal dialog whose event loop keeps the window alive.
 * exec() resets the state, starts the worker and enters the loop; the worker's queued finished
 * signal reaches onWorkerFinished(), which marks the job ended and lets done() close the dialog.
 * Until then done() turns closing into a cancel request. mWorker is set only during a run, so it
 * also tells whether a job is running.
 */
#include "ThreadWorkerDialog.h"

#include "LogRecord.h"
#include "ThreadWorker.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
const QString IS_INTERRUPTED = QStringLiteral("is_interrupted");

// One observer shared by all dialogs, built on first use.
ThreadWorkerDialog::StartObserver &startObserver()
{
    static ThreadWorkerDialog::StartObserver observer;
    return observer;
}
} // namespace

ThreadWorkerDialog::ThreadWorkerDialog(QWidget *parent, const QString &title, int workerOptions)
    : QDialog(parent)
    , mWorkerOptions(workerOptions)
    , mTitleLabel(new QLabel(this))
    , mProgressBar(new QProgressBar(this))
    , mCancelButton(new QPushButton(QCoreApplication::translate("ThreadWorkerDialog", "Cancel"), this))
{
    setModal(true);
    setMinimumWidth(400);
    mTitleLabel->setWordWrap(true);
    mTitleLabel->setAlignment(Qt::AlignCenter);
    mProgressBar->setTextVisible(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTitleLabel);
    layout->addWidget(mProgressBar);
    layout->addLayout(buttons);

    connect(mCancelButton, &QPushButton::clicked, this, &ThreadWorkerDialog::requestCancel);
    setTitle(title);
    applyOptions();
}

ThreadWorkerDialog::~ThreadWorkerDialog() = default;

void ThreadWorkerDialog::setStartObserver(const StartObserver &observer)
{
    startObserver() = observer;
}

void ThreadWorkerDialog::setWorkerOptions(int workerOptions)
{
    mWorkerOptions = workerOptions;
    applyOptions();
}

void ThreadWorkerDialog::setTitle(const QString &title)
{
    showTitle(title, Qt::PlainText, title);
}

void ThreadWorkerDialog::setRichTitle(const QString &html)
{
    // The window title cannot show markup, so it gets the text stripped of it.
    showTitle(html, Qt::RichText, QTextDocumentFragment::fromHtml(html).toPlainText());
}

void ThreadWorkerDialog::showTitle(const QString &title, Qt::TextFormat format, const QString &plain)
{
    mTitleLabel->setTextFormat(format);
    mTitleLabel->setText(title);
    mTitleLabel->setVisible(!title.isEmpty());
    setWindowTitle(plain.isEmpty() ? QCoreApplication::applicationName() : plain);
}

QString ThreadWorkerDialog::title() const
{
    return mTitleLabel->text();
}

int ThreadWorkerDialog::exec(QVariantMap &map, const SimpleJob &job)
{
    // Adapts the job to the other overload; an empty function runs as a job that does nothing.
    return exec(map, [job](QVariantMap &m, ThreadWorker *) {
        if (job)
            job(m);
    });
}

int ThreadWorkerDialog::exec(QVariantMap &map, const Job &job)
{
    // The modal loop still delivers events, so a handler could call exec() again during a run;
    // mWorker must not be replaced then.
    if (mWorker) {
        LOG_RECORD(LogRecord::Invariant) << "ThreadWorkerDialog::exec called while a job runs";
        return QDialog::Rejected;
    }
    mCancelRequested = false;
    mJobEnded = false;
    mCancelButton->setEnabled(true);
    // An empty range shows the busy bar, which stays until a progress with a positive total
    // arrives.
    mProgressBar->setRange(0, 0);
    ThreadWorker worker(&map, job);
    mWorker = &worker;
    connect(&worker, &ThreadWorker::workingProgressChanged, this,
            &ThreadWorkerDialog::onWorkingProgressChanged);
    connect(&worker, &ThreadWorker::workingTitleChanged, this, &ThreadWorkerDialog::setTitle);
    // Queued: the end of the job reaches the dialog through its own event
    // loop, so a job that ends before the dialog is shown still closes it.
    connect(&worker, &QThread::finished, this, &ThreadWorkerDialog::onWorkerFinished, Qt::QueuedConnection);
    if (startObserver())
        startObserver()(this, &worker);
    worker.start();
    // Not the virtual exec(): subclasses override it and call this function.
    const int result = QDialog::exec();
    // The worker and the map it uses belong to this call: the thread must be over before the map
    // is read or the worker destroyed, even if the loop was left another way.
    worker.wait();
    mWorker = nullptr;
    // A value written by the job wins over the dialog's own.
    if (!map.contains(IS_INTERRUPTED))
        map.insert(IS_INTERRUPTED, mCancelRequested);
    return result;
}

void ThreadWorkerDialog::done(int result)
{
    // The dialog closes only when the job has ended (onWorkerFinished); any
    // other way of closing it while the job runs is a request to stop.
    if (mWorker && !mJobEnded) {
        requestCancel();
        return;
    }
    QDialog::done(result);
}

void ThreadWorkerDialog::onWorkingProgressChanged(int done, int total)
{
    if (!(mWorkerOptions & ProgressBar))
        return;
    if (total <= 0) {
        mProgressBar->setRange(0, 0);
        return;
    }
    mProgressBar->setRange(0, total);
    // A count beyond the total is held at its end: 12 of 10 shows 10.
    mProgressBar->setValue(qBound(0, done, total));
}

void ThreadWorkerDialog::onWorkerFinished()
{
    // A queued end may arrive after exec() has returned.
    if (!mWorker)
        return;
    // Must be set before done(), which would otherwise take the call for a cancel request.
    mJobEnded = true;
    // A cancel request gives Rejected even if the job completed regardless.
    done(mCancelRequested ? QDialog::Rejected : QDialog::Accepted);
}

void ThreadWorkerDialog::requestCancel()
{
    // Without the CancelButton option, Escape and the close button are ignored too; a repeated
    // request is dropped.
    if (!mWorker || !(mWorkerOptions & CancelButton) || mCancelRequested)
        return;
    mCancelRequested = true;
    mCancelButton->setEnabled(false);
    mWorker->requestInterruption();
}

void ThreadWorkerDialog::applyOptions()
{
    mCancelButton->setVisible(mWorkerOptions & CancelButton);
}
