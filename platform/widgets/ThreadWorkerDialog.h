#pragma once

#include <QDialog>
#include <QVariantMap>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class ThreadWorker;

// A modal dialog that runs one job on a worker thread while the GUI thread
// waits in it. It shows a title, a progress bar and, when asked for, a Cancel
// button that requests the interruption of the job. It closes when the job
// ends, never before. The job map carries the inputs and the results
// ("success", "error_message", "is_interrupted" by convention; the job
// writes them).
//
// Jobs derive from it and override QDialog::exec(), calling
// ThreadWorkerDialog::exec(map, job) with their own job map.
class ThreadWorkerDialog : public QDialog
{
    Q_OBJECT

public:
    // Worker options, a set of flags.
    enum WorkerOption {
        CancelButton = 0x1, // the user can ask the job to stop
        ProgressBar = 0x2,  // the bar follows the job's progress (busy otherwise)
    };

    using SimpleJob = std::function<void(QVariantMap &)>;
    using Job = std::function<void(QVariantMap &, ThreadWorker *)>;
    using StartObserver = std::function<void(ThreadWorkerDialog *, ThreadWorker *)>;

    // Called on the GUI thread with the dialog and its worker just before
    // each job starts (an empty function: none). Tests use it to follow a
    // job that application code runs behind its own dialog.
    static void setStartObserver(const StartObserver &observer);

    explicit ThreadWorkerDialog(QWidget *parent = nullptr, const QString &title = QString(),
                                int workerOptions = 0);
    ~ThreadWorkerDialog() override;

    void setWorkerOptions(int workerOptions);
    int workerOptions() const { return mWorkerOptions; }
    // The text shown above the bar, as plain text: it may quote a file name
    // or an address.
    void setTitle(const QString &title);
    // The same in rich text: whatever it quotes is escaped by the caller
    // (QString::toHtmlEscaped).
    void setRichTitle(const QString &html);
    QString title() const;

    using QDialog::exec;
    // Runs the job on a worker thread and waits for its end in the modal dialog.
    // Returns QDialog::Accepted when the job ran to its end, QDialog::Rejected
    // when the user asked it to stop. When the job did not write
    // "is_interrupted", the dialog writes whether the user asked to stop.
    int exec(QVariantMap &map, const SimpleJob &job);
    int exec(QVariantMap &map, const Job &job);

    // While the job runs, closing the dialog (Cancel, Escape, the window's
    // close button, accept) only asks the job to stop.
    void done(int result) override;

private:
    void onWorkingProgressChanged(int done, int total);
    void onWorkerFinished();
    void requestCancel();
    void applyOptions();
    void showTitle(const QString &title, Qt::TextFormat format, const QString &plain);

    int mWorkerOptions;
    bool mCancelRequested = false;
    bool mJobEnded = false;
    ThreadWorker *mWorker = nullptr;
    QLabel *mTitleLabel;
    QProgressBar *mProgressBar;
    QPushButton *mCancelButton;
};
