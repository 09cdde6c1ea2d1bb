/*
 * Checks the singleton that holds the current screen: which screen it falls back on, which signals
 * a change sends and in what order, and what a project load does to it. Most tests open a project,
 * give it work screens by format name, then drive the manager directly. Where a recorder is
 * attached, the whole event list is compared, so an extra or missing signal fails as well as a
 * misplaced one.
 */
#include "AppTestMain.h"
#include "CurrentStateRecording.h"

class TestScreenRespManager : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before each test function and each data row, so no row inherits the
    // screen stored by the one before.
    void init() { ScreenRespManager::destroyInstance(); }

    void noProjectNoScreen()
    {
        ScreenRespManager *manager = ScreenRespManager::instance();
        QVERIFY(manager->workScreens().isEmpty());
        QVERIFY(!manager->current().isValid());
    }

    void currentStoresTheWidestWorkScreenSilently()
    {
        OpenTestProject open;
        open.setWorkFormats({"xs", "lg"});
        SignalRecorder recorder;
        watchScreenManager(recorder);
        // This first call makes the choice and stores it; the second check below depends on that.
        // The "lg" screen stands last here and first in later tests, yet 1024 is expected in both,
        // so width decides and not list position.
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("1024"));
        // Stored: a change of the project's screens does not move it.
        open.setWorkFormats({"sm"});
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("1024"));
        // The recorder was attached before the first current(), so a signal sent while storing
        // would show up here.
        QVERIFY(recorder.events.isEmpty());
    }

    void changeAnnouncesThreeSteps_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("events");
        // The processing event names the old key, then the new one. Nothing was stored before the
        // change, so the old key 1024 is the widest of the two work screens.
        QTest::newRow("first change reports the widest work screen as the old one")
            << "320" << QString() << QStringList{"aboutToChange", "processing 1024 320", "changed"};
        QTest::newRow("same screen again still runs the sequence")
            << "1024"
            << "1024" << QStringList{"aboutToChange", "processing 1024 1024", "changed",
                                     "aboutToChange", "processing 1024 1024", "changed"};
    }
    void changeAnnouncesThreeSteps()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, events);
        OpenTestProject open;
        open.setWorkFormats({"lg", "xs"});
        SignalRecorder recorder;
        watchScreenManager(recorder);
        ScreenRespManager *manager = ScreenRespManager::instance();
        manager->changeScreen(ScreenResponsive(first));
        // An empty second key stands for a single change, not for a change to an empty screen.
        if (!second.isEmpty())
            manager->changeScreen(ScreenResponsive(second));
        QCOMPARE(recorder.events, events);
        QCOMPARE(manager->current().key(), second.isEmpty() ? first : second);
    }

    void processingSeesTheOldScreenAsCurrent()
    {
        OpenTestProject open;
        open.setWorkFormats({"lg", "xs"});
        ScreenRespManager *manager = ScreenRespManager::instance();
        QString seen;
        // The lambda runs inside changeScreen(), so it reads current() in the middle of the
        // change. The new screen must be stored only after this signal, or seen would be 320.
        connect(manager, &ScreenRespManager::screenChangeProcessing, this,
                [&seen, manager] { seen = manager->current().key(); });
        manager->changeScreen(ScreenResponsive("320"));
        QCOMPARE(seen, QStringLiteral("1024"));
    }

    void projectLoadTakesTheWidestScreen_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("current");
        // The "custom" format brings in the custom screens 768 and 1440, and the wider wins.
        // "nothing" leaves no work screen to take, so 320 stays.
        QTest::newRow("widest work screen replaces the current one") << QStringList{"custom"} << "1440";
        QTest::newRow("no work screen keeps the current one") << QStringList{"nothing"} << "320";
    }
    void projectLoadTakesTheWidestScreen()
    {
        QFETCH(QStringList, formats);
        QFETCH(QString, current);
        OpenTestProject open;
        open.setWorkFormats(formats);
        open.data().respScreenSettings().mix().setCustomScreens(
            {ScreenResponsive("768"), ScreenResponsive("1440")});
        ScreenRespManager *manager = ScreenRespManager::instance();
        manager->changeScreen(ScreenResponsive("320"));
        // Attached after changeScreen(), so the three events of that change stay out of the list
        // compared below.
        SignalRecorder recorder;
        watchScreenManager(recorder);
        open.announceLoaded();
        QCOMPARE(recorder.events, QStringList{"loaded"});
        QCOMPARE(manager->current().key(), current);
    }
};

APP_TEST_MAIN(TestScreenRespManager)
#include "tst_screenrespmanager.moc"
