/*
 * Checks that what LOG_RECORD writes reaches a LogCapture and the file set on LogSink with its
 * type, text and origin, also when two threads write at once.
 */
#include "LogCapture.h"
#include "LogRecord.h"
#include "LogSink.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <thread>

class TestLogRecord : public QObject
{
    Q_OBJECT

private slots:
    void recordCarriesOriginAndText()
    {
        LogCapture capture;
        // The record must stay on the very next line, or the expected number is wrong.
        const int line = __LINE__ + 1;
        LOG_RECORD(LogRecord::Failure) << "Cannot open " << QStringLiteral("a.xml") << " (" << 3 << ")";
        const QList<LogEntry> entries = capture.entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().type, 2);
        QCOMPARE(entries.first().text, QStringLiteral("Cannot open a.xml (3)"));
        QCOMPARE(entries.first().line, line);
        QVERIFY(entries.first().file.endsWith(QStringLiteral("tst_logrecord.cpp")));
        QVERIFY(entries.first().function.contains(QStringLiteral("recordCarriesOriginAndText")));
    }

    void recordsReachTheLogFile()
    {
        QTemporaryDir dir;
        // The folder "logs" does not exist yet, so the sink has to create it.
        const QString path = dir.filePath(QStringLiteral("logs/app.log"));
        LogSink::instance().setLogFilePath(path);
        LOG_RECORD(LogRecord::Trace) << "progress";
        LOG_RECORD(LogRecord::Invariant) << "broken";
        // The sink is shared by the whole program: its path is reset before the temporary folder
        // goes away.
        LogSink::instance().setLogFilePath(QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The type stands in brackets as a number: 1 for Trace, 4 for Invariant.
        QVERIFY(text.contains(QStringLiteral("[1]")) && text.contains(QStringLiteral("progress")));
        QVERIFY(text.contains(QStringLiteral("[4]")) && text.contains(QStringLiteral("broken")));
    }

    void capturesFromOtherThreads()
    {
        LogCapture capture;
        std::thread worker([] {
            for (int i = 0; i < 100; ++i)
                LOG_RECORD(LogRecord::Trace) << "worker " << i;
        });
        for (int i = 0; i < 100; ++i)
            LOG_RECORD(LogRecord::Trace) << "gui " << i;
        // Joining before counting makes sure that the worker's hundred records have all been made.
        worker.join();
        QCOMPARE(capture.count(LogRecord::Trace, QStringLiteral("worker")), 100);
        QCOMPARE(capture.count(LogRecord::Trace, QStringLiteral("gui")), 100);
    }
};

PLATFORM_TEST_MAIN(TestLogRecord)
#include "tst_logrecord.moc"
