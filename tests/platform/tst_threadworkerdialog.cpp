/*
 * Exercises ThreadWorkerDialog::exec(), which runs a job in a worker thread while the dialog keeps
 * the GUI thread's event loop going. The job takes its input from a QVariantMap and leaves its
 * results there, and reports progress and titles through the worker. A cancel is only a request
 * that the job polls for, and exec() returns once the job has ended. Semaphores and blocking
 * queued calls put the two threads in a fixed order, so that the checks do not depend on timing.
 * Each test builds its own dialog.
 */
#include "ThreadWorker.h"
#include "ThreadWorkerDialog.h"
#include "WidgetTestMain.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>

class TestThreadWorkerDialog : public QObject
{
    Q_OBJECT

private slots:
    void resultsComeBackInTheMap_data();
    void resultsComeBackInTheMap();
    void jobRunsOffTheGuiThread();
    void progressAndTitleReachTheDialog();
    void theTitleIsPlainUnlessAskedRich_data();
    void theTitleIsPlainUnlessAskedRich();
    void cancelStopsBetweenSteps();
    void cancelIsIgnoredWithoutCancelOption();
    void closingWhileRunningDoesNotCloseTheDialog_data();
    void closingWhileRunningDoesNotCloseTheDialog();
    void dialogCanRunTwice();
};

using JobBody = std::function<void(QVariantMap &)>;
// A type has to be known to QMetaType before it can serve as a column of test data.
Q_DECLARE_METATYPE(JobBody)

void TestThreadWorkerDialog::resultsComeBackInTheMap_data()
{
    QTest::addColumn<JobBody>("job");
    QTest::addColumn<QVariantMap>("expected");
    // The job may end before the dialog is on screen, and exec() must still return instead of
    // waiting for an end that has already passed. The row also shows that is_interrupted is added
    // to the map even when the job writes nothing.
    QTest::newRow("a job that ends at once, before the dialog shows")
        << JobBody([](QVariantMap &) {}) << QVariantMap{{"in", 1}, {"is_interrupted", false}};
    QTest::newRow("success with a value computed from the input") << JobBody([](QVariantMap &m) {
        m.insert("success", true);
        m.insert("out", m.value("in").toInt() * 2);
    }) << QVariantMap{{"in", 1}, {"success", true}, {"out", 2}, {"is_interrupted", false}};
    QTest::newRow("an error message") << JobBody([](QVariantMap &m) {
        m.insert("success", false);
        m.insert("error_message", QStringLiteral("Cannot write x"));
    })
                                      << QVariantMap{{"in", 1},
                                                     {"success", false},
                                                     {"error_message", QStringLiteral("Cannot write x")},
                                                     {"is_interrupted", false}};
    // Nobody cancels here, so the flag comes from the job itself. It must not be overwritten with
    // false, and the result of exec() stays Accepted.
    QTest::newRow("the job's own interrupted flag is kept")
        << JobBody([](QVariantMap &m) { m.insert("is_interrupted", true); })
        << QVariantMap{{"in", 1}, {"is_interrupted", true}};
}

void TestThreadWorkerDialog::resultsComeBackInTheMap()
{
    QFETCH(JobBody, job);
    QFETCH(QVariantMap, expected);
    ThreadWorkerDialog dialog(nullptr, QStringLiteral("Export <b>a.trvo</b> in progress..."));
    QVariantMap map{{"in", 1}};
    // Accepted holds for every row, including the one with success set to false: the return value
    // tells whether the run was cancelled, and failure is reported in the map.
    QCOMPARE(dialog.exec(map, job), int(QDialog::Accepted));
    QCOMPARE(map, expected);
    QVERIFY(!dialog.isVisible());
}

void TestThreadWorkerDialog::jobRunsOffTheGuiThread()
{
    ThreadWorkerDialog dialog;
    QVariantMap map;
    // Both pointers are written by the job in its own thread and read after exec() has returned,
    // when the job is over.
    QThread *jobThread = nullptr;
    ThreadWorker *jobWorker = nullptr;
    dialog.exec(map, [&](QVariantMap &, ThreadWorker *worker) {
        jobThread = QThread::currentThread();
        jobWorker = worker;
    });
    QVERIFY(jobThread);
    QVERIFY(jobThread != QThread::currentThread());
    // The worker passed to the job is itself the QThread the job runs in, so asking it for
    // interruption concerns the right thread.
    QCOMPARE(static_cast<QThread *>(jobWorker), jobThread);
}

void TestThreadWorkerDialog::progressAndTitleReachTheDialog()
{
    ThreadWorkerDialog dialog(nullptr, QString(), ThreadWorkerDialog::ProgressBar);
    auto *bar = dialog.findChild<QProgressBar *>();
    QVERIFY(bar);
    QList<int> seen;
    // Holds the job after each step until the bar has shown the value, so that the GUI thread
    // handles the steps one at a time.
    QSemaphore stepShown;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        seen.append(value);
        stepShown.release();
    });
    QVariantMap map;
    dialog.exec(map, [&](QVariantMap &, ThreadWorker *worker) {
        worker->emitWorkingTitle(QStringLiteral("Publication in progress..."));
        for (int i = 1; i <= 3; ++i) {
            worker->emitWorkingProgress(i, 3);
            // QProgressBar emits valueChanged only when the value differs from the last one. The
            // steps must therefore keep changing, or this wait would never end.
            stepShown.acquire();
        }
    });
    QCOMPARE(seen, QList<int>({1, 2, 3}));
    QCOMPARE(bar->maximum(), 3);
    // The dialog was built with an empty title, so this text can only have come from the job.
    QCOMPARE(dialog.title(), QStringLiteral("Publication in progress..."));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Publication in progress..."));
}

void TestThreadWorkerDialog::theTitleIsPlainUnlessAskedRich_data()
{
    QTest::addColumn<bool>("rich");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("windowTitle");
    QTest::newRow("a title quoting an address shows its markup as it stands")
        << false << "Downloading http://x.org/<img src=x onerror=alert(1)>" << int(Qt::PlainText)
        << "Downloading http://x.org/<img src=x onerror=alert(1)>";
    // A window title cannot show markup, so there the tags are dropped and the entities decoded:
    // &amp; becomes & and &lt;b&gt; becomes <b>. The label keeps the source text.
    QTest::newRow("a rich title, its quoted name escaped by the caller")
        << true << "Import <b>a&amp;&lt;b&gt;.trvo</b> in progress..." << int(Qt::RichText)
        << "Import a&<b>.trvo in progress...";
}

void TestThreadWorkerDialog::theTitleIsPlainUnlessAskedRich()
{
    QFETCH(bool, rich);
    QFETCH(QString, title);
    QFETCH(int, format);
    QFETCH(QString, windowTitle);
    // The dialog starts with markup in its title, so the checks below depend on the setter having
    // replaced it.
    ThreadWorkerDialog dialog(nullptr, QStringLiteral("<b>before</b>"));
    if (rich)
        dialog.setRichTitle(title);
    else
        dialog.setTitle(title);
    auto *label = dialog.findChild<QLabel *>();
    QVERIFY(label);
    // QLabel's default format is AutoText, which guesses from the content and would render the
    // markup of the first row. The format must be set explicitly.
    QCOMPARE(int(label->textFormat()), format);
    QCOMPARE(label->text(), title);
    QCOMPARE(dialog.windowTitle(), windowTitle);
}

// The job waits after each step until the GUI thread has shown it; the test
// presses Cancel once the second step is shown, so the job sees the request
// before its third step.
void TestThreadWorkerDialog::cancelStopsBetweenSteps()
{
    ThreadWorkerDialog dialog(nullptr, QStringLiteral("Synchro processing"),
                              ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar);
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(bar && cancel);
    QSemaphore stepShown;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        // The click comes before the release, so the request is already made when the job wakes
        // up.
        if (value == 2)
            QTest::mouseClick(cancel, Qt::LeftButton);
        stepShown.release();
    });
    QVariantMap map;
    int stepsDone = 0;
    const int result = dialog.exec(map, [&](QVariantMap &m, ThreadWorker *worker) {
        for (int i = 1; i <= 5; ++i) {
            if (worker->isInterruptionRequested()) {
                m.insert("success", false);
                return;
            }
            ++stepsDone;
            worker->emitWorkingProgress(i, 5);
            stepShown.acquire();
        }
        m.insert("success", true);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    // Steps 1 and 2 are counted; the third pass finds the request before it increments the
    // counter.
    QCOMPARE(stepsDone, 2);
    QCOMPARE(map.value("success"), QVariant(false));
    QCOMPARE(map.value("is_interrupted"), QVariant(true));
}

void TestThreadWorkerDialog::cancelIsIgnoredWithoutCancelOption()
{
    ThreadWorkerDialog dialog(nullptr, QString(), ThreadWorkerDialog::ProgressBar);
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    // Starts as true so that the check below fails if the job never assigns it.
    bool interrupted = true;
    QVariantMap map;
    const int result = dialog.exec(map, [&](QVariantMap &, ThreadWorker *worker) {
        // reject() has to run in the GUI thread. The blocking call makes the job wait until it has
        // finished, so the line after it sees its full effect. It needs the event loop that exec()
        // runs; called from the GUI thread itself, it would deadlock.
        QMetaObject::invokeMethod(
            &dialog, [&] { dialog.reject(); }, Qt::BlockingQueuedConnection);
        interrupted = worker->isInterruptionRequested();
    });
    // The button exists in any case and is just hidden. isHidden() reads the button's own state,
    // whereas isVisible() would be false for any child of a closed dialog.
    QVERIFY(cancel->isHidden());
    QVERIFY(!interrupted);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(map.value("is_interrupted"), QVariant(false));
}

using CloseWay = std::function<void(QDialog *)>;
Q_DECLARE_METATYPE(CloseWay)

void TestThreadWorkerDialog::closingWhileRunningDoesNotCloseTheDialog_data()
{
    QTest::addColumn<CloseWay>("closeWay");
    QTest::newRow("window close button") << CloseWay([](QDialog *d) { d->close(); });
    QTest::newRow("reject") << CloseWay([](QDialog *d) { d->reject(); });
    // Even accept() is refused while the job runs and is taken as a request to cancel.
    QTest::newRow("accept") << CloseWay([](QDialog *d) { d->accept(); });
    // QDialog turns Escape into reject(), so this checks the same path from the keyboard.
    QTest::newRow("Escape key") << CloseWay([](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
}

void TestThreadWorkerDialog::closingWhileRunningDoesNotCloseTheDialog()
{
    QFETCH(CloseWay, closeWay);
    ThreadWorkerDialog dialog(nullptr, QString(), ThreadWorkerDialog::CancelButton);
    bool visibleAfterClose = false;
    bool interrupted = false;
    QVariantMap map;
    const int result = dialog.exec(map, [&](QVariantMap &, ThreadWorker *worker) {
        QMetaObject::invokeMethod(
            &dialog,
            [&] {
                closeWay(&dialog);
                // Read in the GUI thread right after the attempt, while the job is still blocked
                // and cannot have ended the dialog.
                visibleAfterClose = dialog.isVisible();
            },
            Qt::BlockingQueuedConnection);
        interrupted = worker->isInterruptionRequested();
    });
    QVERIFY(visibleAfterClose);
    QVERIFY(interrupted);
    // All four ways of closing count as a cancel, so the result is Rejected even for accept().
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestThreadWorkerDialog::dialogCanRunTwice()
{
    ThreadWorkerDialog dialog(nullptr, QString(), ThreadWorkerDialog::CancelButton);
    QVariantMap first;
    dialog.exec(first, [&](QVariantMap &, ThreadWorker *) {
        QMetaObject::invokeMethod(
            &dialog, [&] { dialog.reject(); }, Qt::BlockingQueuedConnection);
    });
    QCOMPARE(first.value("is_interrupted"), QVariant(true));
    QVariantMap second;
    // The request from the first run must not reach the second, which would otherwise report
    // itself as interrupted. This job takes the map alone: exec() also accepts a job that has no
    // use for the worker.
    QCOMPARE(dialog.exec(second, [](QVariantMap &m) { m.insert("success", true); }), int(QDialog::Accepted));
    QCOMPARE(second.value("is_interrupted"), QVariant(false));
}

WIDGET_TEST_MAIN(TestThreadWorkerDialog)
#include "tst_threadworkerdialog.moc"
