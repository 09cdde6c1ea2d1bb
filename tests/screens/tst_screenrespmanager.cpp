#include "AppTestMain.h"
#include "OpenTestProject.h"
#include "Project/Screens/ScreenRespButton.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Project/Screens/ScreenRespWidget.h"
#include "SignalRecorder.h"

namespace {

void watchManager(SignalRecorder &recorder)
{
    ScreenRespManager *manager = ScreenRespManager::instance();
    recorder.watch(manager, &ScreenRespManager::screenAboutToChange, "aboutToChange");
    recorder.watch(manager, &ScreenRespManager::screenChangeProcessing, "processing");
    recorder.watch(manager, &ScreenRespManager::screenChanged, "changed");
    recorder.watch(manager, &ScreenRespManager::loaded, "loaded");
}

QList<ScreenRespButton *> buttonsOf(QWidget *widget)
{
    return widget->findChildren<ScreenRespButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestScreenRespManager : public QObject
{
    Q_OBJECT

private slots:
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
        watchManager(recorder);
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("1024"));
        // Stored: a change of the project's screens does not move it.
        open.setWorkFormats({"sm"});
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("1024"));
        QVERIFY(recorder.events.isEmpty());
    }

    void changeAnnouncesThreeSteps_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("events");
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
        watchManager(recorder);
        ScreenRespManager *manager = ScreenRespManager::instance();
        manager->changeScreen(ScreenResponsive(first));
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
        connect(manager, &ScreenRespManager::screenChangeProcessing, this,
                [&seen, manager] { seen = manager->current().key(); });
        manager->changeScreen(ScreenResponsive("320"));
        QCOMPARE(seen, QStringLiteral("1024"));
    }

    void projectLoadTakesTheWidestScreen_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("current");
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
        SignalRecorder recorder;
        watchManager(recorder);
        open.announceLoaded();
        QCOMPARE(recorder.events, QStringList{"loaded"});
        QCOMPARE(manager->current().key(), current);
    }

    void selectorHiddenBelowTwoScreens_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("one work screen") << QStringList{"lg"} << true;
        QTest::newRow("two work screens") << QStringList{"lg", "xs"} << false;
    }
    void selectorHiddenBelowTwoScreens()
    {
        QFETCH(QStringList, formats);
        QFETCH(bool, hidden);
        OpenTestProject open;
        open.setWorkFormats(formats);
        ScreenRespWidget selector(nullptr);
        open.announceLoaded();
        QCOMPARE(selector.isHidden(), hidden);
        QCOMPARE(buttonsOf(&selector).size(), hidden ? 0 : formats.size());
    }

    void selectorButtonsWidestFirstWithCurrentChecked()
    {
        OpenTestProject open;
        open.setWorkFormats({"custom"});
        open.data().respScreenSettings().mix().setCustomScreens(
            {ScreenResponsive("375"), ScreenResponsive("1920"), ScreenResponsive("768")});
        ScreenRespWidget selector(nullptr);
        open.announceLoaded();
        ScreenRespManager::instance()->changeScreen(ScreenResponsive("768"));
        emit open.project->screenSettingsChanged();
        const QList<ScreenRespButton *> buttons = buttonsOf(&selector);
        QStringList keys;
        for (ScreenRespButton *button : buttons) {
            keys.append(button->screen().key());
            QVERIFY(button->isCheckable());
            QCOMPARE(button->isChecked(), button->screen().key() == QLatin1String("768"));
            QCOMPARE(button->size(), QSize(40, 40));
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(keys, (QStringList{"1920", "768", "375"}));
    }

    void clickChangesTheScreen()
    {
        OpenTestProject open;
        open.setWorkFormats({"lg", "sm", "xs"});
        ScreenRespWidget selector(nullptr);
        open.announceLoaded();
        SignalRecorder recorder;
        watchManager(recorder);
        recorder.watch<ScreenRespGenericWidget>(&selector, &ScreenRespGenericWidget::aboutToChangeScreen,
                                                "selectorAboutToChange");
        recorder.watch<ScreenRespGenericWidget>(&selector, &ScreenRespGenericWidget::screenChanged,
                                                "selectorChanged");
        buttonsOf(&selector).at(1)->click();
        QCOMPARE(recorder.events, (QStringList{"selectorAboutToChange", "aboutToChange",
                                               "processing 1024 768", "changed", "selectorChanged 768"}));
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("768"));
        QVERIFY(buttonsOf(&selector).at(1)->isChecked());
        QVERIFY(!buttonsOf(&selector).at(0)->isChecked());
    }

    void widthPaintedWhenNoFormatIcon()
    {
        const QPixmap plain(QStringLiteral(":/screen/bs_icons/lg.png"));
        QVERIFY(!plain.isNull());
        const ScreenRespButton named(nullptr, ScreenResponsive("1024"), "lg", 1);
        const ScreenRespButton painted(nullptr, ScreenResponsive("1440"), QString(), 1);
        const QImage namedImage = named.icon().pixmap(plain.size()).toImage();
        const QImage paintedImage = painted.icon().pixmap(plain.size()).toImage();
        QCOMPARE(namedImage.size(), plain.size());
        QVERIFY(namedImage != paintedImage);
        QCOMPARE(painted.screen().key(), QStringLiteral("1440"));
    }
};

APP_TEST_MAIN(TestScreenRespManager)
#include "tst_screenrespmanager.moc"
