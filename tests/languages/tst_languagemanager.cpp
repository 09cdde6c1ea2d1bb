/*
 * Drives the language manager singleton against an open test project and compares the signals it
 * sends, and the language it holds as current, with expected values. Each test gives the project
 * its languages first, then changes the language, announces a load or emits a settings change.
 * Where a test needs a starting language, it is set before the recorder is attached, so the
 * recorded list holds just the events of the step under test.
 */
#include "AppTestMain.h"
#include "CurrentStateRecording.h"

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. A current language left in the shared
    // instance would change the "from" part of the next expected events.
    void init() { LanguageManager::destroyInstance(); }

    void changeAnnouncesThreeSteps()
    {
        OpenTestProject open;
        setProjectLanguages(open, {"fr", "PT"}, true);
        SignalRecorder recorder;
        watchLanguageManager(recorder);
        LanguageManager *manager = LanguageManager::instance();
        manager->changeLanguage("PT");
        QCOMPARE(manager->currentIsoCode(), QStringLiteral("pt_br"));
        // Changing to the language that is already current is announced again, as PT to PT;
        // repeats are not filtered out.
        manager->changeLanguage("PT");
        QCOMPARE(recorder.events, languageChangeEvents("", "PT") + languageChangeEvents("PT", "PT"));
        QCOMPARE(manager->currentLang(), QStringLiteral("PT"));
    }

    void unknownCodeHasNoIsoCode()
    {
        OpenTestProject open;
        setProjectLanguages(open, {"fr"}, true);
        LanguageManager *manager = LanguageManager::instance();
        manager->changeLanguage("fr");
        // No entry has the code zz, yet it becomes the current language; just the iso code comes
        // back empty.
        manager->changeLanguage("zz");
        QCOMPARE(manager->currentLang(), QStringLiteral("zz"));
        QVERIFY(manager->currentIsoCode().isEmpty());
    }

    void projectLoadMakesTheReferenceLanguageCurrent()
    {
        OpenTestProject open;
        setProjectLanguages(open, {"de", "en"}, true);
        LanguageManager *manager = LanguageManager::instance();
        manager->changeLanguage("en");
        SignalRecorder recorder;
        watchLanguageManager(recorder);
        open.announceLoaded();
        QCOMPARE(recorder.events, languageChangeEvents("en", "de") + QStringList{"configuration"});
        QCOMPARE(manager->currentIsoCode(), QStringLiteral("de"));
    }

    void refresh_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("multilang");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("events");
        // With multilang off, en is in the list but not active, so the refresh moves to the first
        // entry, de.
        QTest::newRow("single language project edits its reference language")
            << QStringList{"de", "en"} << false << "en"
            << languageChangeEvents("en", "de") + QStringList{"configuration"};
        QTest::newRow("multilingual project keeps the current language")
            << QStringList{"de", "en"} << true << "en" << QStringList{"configuration"};
        QTest::newRow("no current language yet")
            << QStringList{"de", "en"} << true << ""
            << languageChangeEvents("", "de") + QStringList{"configuration"};
        QTest::newRow("current language removed from a multilingual project")
            << QStringList{"de", "en"} << true << "it"
            << languageChangeEvents("it", "de") + QStringList{"configuration"};
        QTest::newRow("codes compare without case")
            << QStringList{"de", "en"} << true << "EN" << QStringList{"configuration"};
    }
    void refresh()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, multilang);
        QFETCH(QString, current);
        QFETCH(QStringList, events);
        OpenTestProject open;
        setProjectLanguages(open, codes, multilang);
        LanguageManager *manager = LanguageManager::instance();
        // An empty value means that no language was ever set, so the call is skipped rather than
        // made with an empty code.
        if (!current.isEmpty())
            manager->changeLanguage(current);
        SignalRecorder recorder;
        watchLanguageManager(recorder);
        emit open.project->langSettingsChanged();
        QCOMPARE(recorder.events, events);
    }
};

APP_TEST_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
