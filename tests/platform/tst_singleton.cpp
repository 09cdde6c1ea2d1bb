/*
 * Checks the life of a singleton: refused before the application exists, created once, deleted on
 * quit. The first part needs a moment without an application, so it runs in main() ahead of the Qt
 * tests.
 */
#include "LogCapture.h"
#include "Singleton.h"
#include "TestMain.h"

class Counter : public QObject, public Singleton<Counter>
{
public:
    // Counts living objects, which shows a second creation or a missed deletion.
    static inline int alive = 0;
    Counter() { ++alive; }
    ~Counter() override { --alive; }
};

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void createdOnceAndDeletedOnQuit()
    {
        Counter *first = Counter::instance();
        QVERIFY(first);
        QCOMPARE(Counter::instance(), first);
        QCOMPARE(Counter::alive, 1);
        // Emits the application's signal without quitting; the direct call returns once directly
        // connected slots have run.
        QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
        QVERIFY(!Counter::exists());
        QCOMPARE(Counter::alive, 0);
        // After a deletion, asking again makes a new object.
        QVERIFY(Counter::instance());
        QCOMPARE(Counter::alive, 1);
        Counter::destroyInstance();
        QCOMPARE(Counter::alive, 0);
    }
};

// Before the application object exists, the singleton refuses to be made.
int main(int argc, char *argv[])
{
    preparePlatformTestEnvironment();
    {
        // The refusal must give null, create nothing and log exactly one invariant message.
        LogCapture capture;
        if (Counter::instance() || Counter::alive != 0 ||
            capture.count(
                LogRecord::Invariant,
                QStringLiteral("Impossible to instantiate singleton before QApplication creation!")) != 1) {
            fprintf(stderr, "FAIL: singleton made before the application\n");
            return 1;
        }
    }
    QApplication app(argc, argv);
    TestSingleton tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_singleton.moc"
