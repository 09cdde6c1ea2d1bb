/*
 * Checks that the language selector follows the project and that a choice in its combo box reaches
 * LanguageManager. The selector picks up languages on refresh or when the project is announced as
 * loaded. LanguageManager is one instance shared by all tests here, so it is destroyed before each
 * of them.
 */
#include "CurrentStateRecording.h"
#include "EditorTestMain.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"

#include <QComboBox>

class TestLanguageSelectorWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test also calls this before every data row, so the language set by one row cannot carry
    // over to the next.
    void init() { LanguageManager::destroyInstance(); }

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
        setProjectLanguages(open, {"de", "en"}, multilang);
        LanguageSelectorWidget selector(nullptr);
        // Set before the refresh, which selects the matching entry: "en" is at index 1 of "de",
        // "en", while "it" has no entry and gives -1.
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
        setProjectLanguages(open, {"de", "en"}, true);
        LanguageSelectorWidget selector(nullptr);
        open.announceLoaded();
        QCOMPARE(selector.comboBox()->currentIndex(), 0);
        // Attached after loading, so that only the events caused by the choice are recorded.
        SignalRecorder recorder;
        watchLanguageManager(recorder);
        selector.comboBox()->setCurrentIndex(1);
        QCOMPARE(recorder.events, languageChangeEvents("de", "en"));
        QCOMPARE(LanguageManager::instance()->currentLang(), QStringLiteral("en"));
    }
};

EDITOR_TEST_MAIN(TestLanguageSelectorWidget)
#include "tst_languageselectorwidget.moc"
