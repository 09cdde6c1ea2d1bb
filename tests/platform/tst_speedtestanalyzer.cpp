/*
 * Checks that the timer logs one trace line for each mark and one for the total.
 */
#include "LogCapture.h"
#include "LogRecord.h"
#include "SpeedTestAnalyzer.h"
#include "TestMain.h"

class TestSpeedTestAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void logsEachMarkAndTheTotal()
    {
        LogCapture capture;
        {
            // The inner scope ends the timer's life: two marks give two lines, and its destruction
            // adds the third with the total.
            SpeedTestAnalyzer timer(QStringLiteral("load page"));
            timer << QStringLiteral("scene") << QStringLiteral("views");
            QCOMPARE(capture.count(LogRecord::Trace), 2);
        }
        QCOMPARE(capture.count(LogRecord::Trace), 3);
        QCOMPARE(capture.count(LogRecord::Trace, QStringLiteral("load page scene: ")), 1);
        QCOMPARE(capture.count(LogRecord::Trace, QStringLiteral("load page views: ")), 1);
        QCOMPARE(capture.count(LogRecord::Trace, QStringLiteral("load page total: ")), 1);
    }
};

PLATFORM_TEST_MAIN(TestSpeedTestAnalyzer)

#include "tst_speedtestanalyzer.moc"
