/*
 * Qt Test cases for the row of screen buttons and for the button itself. Most row tests open a
 * test project, set its work formats, create the selector and then announce the project as loaded,
 * after which the buttons are read from the selector's children. The screen manager is a shared
 * singleton, so it is destroyed before each test. The button tests need no project and compare
 * rendered images instead.
 */
#include "CurrentStateRecording.h"
#include "EditorTestMain.h"
#include "ProjectGui/Screens/ScreenRespButton.h"
#include "ProjectGui/Screens/ScreenRespWidget.h"

namespace {

// Children come back in the order in which they were added to the parent, so an index here stands
// for a position in that order.
QList<ScreenRespButton *> buttonsOf(QWidget *widget)
{
    return widget->findChildren<ScreenRespButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestScreenRespWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a screen chosen in one
    // does not carry over into the next.
    void init() { ScreenRespManager::destroyInstance(); }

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
        // With one format the selector is hidden and must hold no button at all; with lg and xs it
        // holds two.
        QCOMPARE(buttonsOf(&selector).size(), hidden ? 0 : formats.size());
    }

    void selectorButtonsWidestFirstWithCurrentChecked()
    {
        OpenTestProject open;
        open.setWorkFormats({"custom"});
        // The widths are given out of order, and sorting them as text would put 768 before 1920,
        // so the expected 1920, 768, 375 requires a numeric order.
        open.data().respScreenSettings().mix().setCustomScreens(
            {ScreenResponsive("375"), ScreenResponsive("1920"), ScreenResponsive("768")});
        ScreenRespWidget selector(nullptr);
        open.announceLoaded();
        ScreenRespManager::instance()->changeScreen(ScreenResponsive("768"));
        // The buttons are collected after this signal, so the checks see the row as it stands once
        // the settings change has been handled.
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
        watchScreenManager(recorder);
        recorder.watch<ScreenRespGenericWidget>(&selector, &ScreenRespGenericWidget::aboutToChangeScreen,
                                                "selectorAboutToChange");
        recorder.watch<ScreenRespGenericWidget>(&selector, &ScreenRespGenericWidget::screenChanged,
                                                "selectorChanged");
        // Index 1 is the 768 button, so the change runs from 1024 to 768. One recorder listens to
        // both senders, which fixes their relative order: the selector's own signals come first
        // and last, around those of the manager.
        buttonsOf(&selector).at(1)->click();
        QCOMPARE(recorder.events, (QStringList{"selectorAboutToChange", "aboutToChange",
                                               "processing 1024 768", "changed", "selectorChanged 768"}));
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("768"));
        QVERIFY(buttonsOf(&selector).at(1)->isChecked());
        QVERIFY(!buttonsOf(&selector).at(0)->isChecked());
    }

    void theCheckedButtonStandsOut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("the tool bar's selector") << 1;
        QTest::newRow("the social bar sheet's selector") << 2;
    }
    // The user sees which screen a selector's row has chosen.
    void theCheckedButtonStandsOut()
    {
        QFETCH(int, kind);
        ScreenRespButton button(nullptr, ScreenResponsive("1024"), "lg", kind);
        button.setCheckable(true);
        const QImage unchecked = button.grab().toImage();
        button.setChecked(true);
        // Compares rendered pixels of the same button, so a checked state that is set but not
        // drawn fails.
        QVERIFY(button.grab().toImage() != unchecked);
    }

    void widthPaintedWhenNoFormatIcon()
    {
        // The image must load, because its size is used for both icons below.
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

EDITOR_TEST_MAIN(TestScreenRespWidget)
#include "tst_screenrespwidget.moc"
