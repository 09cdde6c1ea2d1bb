#include "AppTestMain.h"
#include "OpenTestProject.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Languages/LanguageSelectorWidget.h"
#include "SignalRecorder.h"

#include <QComboBox>

namespace {

void watchManager(SignalRecorder &recorder)
{
    LanguageManager *manager = LanguageManager::instance();
    recorder.watch(manager, &LanguageManager::langAboutToChange, "aboutToChange");
    recorder.watch(manager, &LanguageManager::langChangedProcessing, "processing");
    recorder.watch(manager, &LanguageManager::langChanged, "changed");
    recorder.watch(manager, &LanguageManager::langConfigurationChanged, "configuration");
}

void setLanguages(OpenTestProject &open, const QStringList &codes, bool multilang)
{
    ProjectLangSettings &settings = open.data().langSettings();
    settings.entries().clear();
    for (const QString &code : codes)
        settings.entries().append(ProjectLangSettingsEntry(code));
    settings.setMultilangEnabled(multilang);
}

QStringList changeTo(const QString &before, const QString &after)
{
    return {"aboutToChange", "processing " + before + " " + after, "changed " + after};
}

} // namespace

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { LanguageManager::destroyInstance(); }

    void changeAnnouncesThreeSteps()
    {
        OpenTestProject open;
        setLanguages(open, {"fr", "PT"}, true);
        SignalRecorder recorder;
        watchManager(recorder);
        LanguageManager *manager = LanguageManager::instance();
        manager->changeLanguage("PT");
        QCOMPARE(manager->currentIsoCode(), QStringLiteral("pt_br"));
        manager->changeLanguage("PT");
        QCOMPARE(recorder.events, changeTo("", "PT") + changeTo("PT", "PT"));
        QCOMPARE(manager->currentLang(), QStringLiteral("PT"));
    }

    void unknownCodeHasNoIsoCode()
    {
        OpenTestProject open;
        setLanguages(open, {"fr"}, true);
        LanguageManager *manager = LanguageManager::instance();
        manager->changeLanguage("fr");
        manager->changeLanguage("zz");
        QCOMPARE(manager->currentLang(), QStringLiteral("zz"));
        QVERIFY(manager->currentIsoCode().isEmpty());
    }

    void projectLoadMakesTheReferenceLanguageCurrent()
    {
        OpenTestProject open;
        setLanguages(open, {"de", "en"}, true);
        LanguageManager *manager = LanguageManager::instance();
        manager->changeLanguage("en");
        SignalRecorder recorder;
        watchManager(recorder);
        open.announceLoaded();
        QCOMPARE(recorder.events, changeTo("en", "de") + QStringList{"configuration"});
        QCOMPARE(manager->currentIsoCode(), QStringLiteral("de"));
    }

    void refresh_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("multilang");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("single language project edits its reference language")
            << QStringList{"de", "en"} << false << "en"
            << changeTo("en", "de") + QStringList{"configuration"};
        QTest::newRow("multilingual project keeps the current language")
            << QStringList{"de", "en"} << true << "en" << QStringList{"configuration"};
        QTest::newRow("no current language yet")
            << QStringList{"de", "en"} << true << "" << changeTo("", "de") + QStringList{"configuration"};
        QTest::newRow("current language removed from a multilingual project")
            << QStringList{"de", "en"} << true << "it" << changeTo("it", "de") + QStringList{"configuration"};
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
        setLanguages(open, codes, multilang);
        LanguageManager *manager = LanguageManager::instance();
        if (!current.isEmpty())
            manager->changeLanguage(current);
        SignalRecorder recorder;
        watchManager(recorder);
        emit open.project->langSettingsChanged();
        QCOMPARE(recorder.events, events);
    }

    void selectorShownOnlyWhenMultilingual_data()
    {
        QTest::addColumn<bool>("multilang");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("currentIndex");
        QTest::newRow("single language: hidden") << false << "de" << -1;
        QTest::newRow("multilingual: current language chosen") << true << "en" << 1;
        QTest::newRow("current code not in the project: nothing chosen") << true << "it" << -1;
    }
    void selectorShownOnlyWhenMultilingual()
    {
        QFETCH(bool, multilang);
        QFETCH(QString, current);
        QFETCH(int, currentIndex);
        OpenTestProject open;
        setLanguages(open, {"de", "en"}, multilang);
        LanguageSelectorWidget selector(nullptr);
        LanguageManager::instance()->changeLanguage(current);
        selector.refresh();
        QCOMPARE(selector.isHidden(), !multilang);
        QCOMPARE(selector.comboBox()->isVisibleTo(&selector), multilang);
        QCOMPARE(selector.comboBox()->minimumWidth(), 100);
        QCOMPARE(selector.comboBox()->currentIndex(), currentIndex);
        if (multilang) {
            QCOMPARE(selector.comboBox()->count(), 2);
            QCOMPARE(selector.comboBox()->itemText(0), QStringLiteral("German"));
            QCOMPARE(selector.comboBox()->itemData(1).toString(), QStringLiteral("en"));
        }
    }

    void selectorChoiceChangesTheLanguage()
    {
        OpenTestProject open;
        setLanguages(open, {"de", "en"}, true);
        LanguageSelectorWidget selector(nullptr);
        open.announceLoaded();
        QCOMPARE(selector.comboBox()->currentIndex(), 0);
        SignalRecorder recorder;
        watchManager(recorder);
        selector.comboBox()->setCurrentIndex(1);
        QCOMPARE(recorder.events, changeTo("de", "en"));
        QCOMPARE(LanguageManager::instance()->currentLang(), QStringLiteral("en"));
    }
};

APP_TEST_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
