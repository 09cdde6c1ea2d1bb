/*
 * Drives a zoom widget without a parent through its combo box and slots, and checks both the entry
 * then shown and the zooms announced. The announcements come out of the shared
 * GuiEditorSignalConnector instance, so a spy on that instance records them, and a helper reduces
 * the recorded calls to percentages. Each case builds its own widget and brings it to its starting
 * state before the part to be measured.
 */
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "MainToolBarAndMenu/ZoomWidget.h"

#include <QComboBox>
#include <QSignalSpy>

// The tool bar's zoom chooser and the zooms it announces to the view.
class TestZoomWidget : public QObject
{
    Q_OBJECT

    // The zooms announced, in percent.
    static QList<int> announced(const QSignalSpy &spy)
    {
        QList<int> zooms;
        for (const QList<QVariant> &call : spy)
            zooms << call.first().value<ViewEditorZoomChangeInfo>().percent;
        return zooms;
    }

private slots:
    // QSignalSpy keeps signal arguments as QVariants, which needs the meta type known; Qt Test
    // runs this slot before the test functions.
    void initTestCase() { qRegisterMetaType<ViewEditorZoomChangeInfo>(); }

    void theEntriesRunFrom25To300With100Current()
    {
        ZoomWidget zoom(nullptr);
        QStringList texts;
        for (int i = 0; i < zoom.comboBox()->count(); ++i)
            texts << zoom.comboBox()->itemText(i);
        QCOMPARE(texts, QStringList({"Zoom 25%", "Zoom 50%", "Zoom 75%", "Zoom 100%", "Zoom 125%",
                                     "Zoom 150%", "Zoom 175%", "Zoom 200%", "Zoom 250%", "Zoom 300%"}));
        // The percentage is the entry's item data, apart from its text; the other tests find
        // entries by that number.
        QCOMPARE(zoom.comboBox()->currentData().toInt(), 100);
        QCOMPARE(zoom.comboBox()->focusPolicy(), Qt::NoFocus);
    }

    void steps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("in");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("zooms");
        QTest::newRow("in from 100") << 100 << true << 125 << QList<int>({125});
        QTest::newRow("in at 300 does nothing") << 300 << true << 300 << QList<int>();
        QTest::newRow("out from 100") << 100 << false << 75 << QList<int>({75});
        // Zooming out stops at 50 although 25 lies below it in the list.
        QTest::newRow("out at 50 does nothing") << 50 << false << 50 << QList<int>();
        QTest::newRow("out at 25 does nothing") << 25 << false << 25 << QList<int>();
    }
    void steps()
    {
        QFETCH(int, start);
        QFETCH(bool, in);
        QFETCH(int, shown);
        QFETCH(QList<int>, zooms);
        ZoomWidget zoom(nullptr);
        // The start has to be an entry's number, else findData() gives -1 and nothing is selected.
        // Selecting it before the spy exists keeps this change out of the count.
        zoom.comboBox()->setCurrentIndex(zoom.comboBox()->findData(start));
        QSignalSpy spy(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::viewEditorZoomChange);
        in ? zoom.onZoomIn() : zoom.onZoomOut();
        QCOMPARE(zoom.comboBox()->currentData().toInt(), shown);
        QCOMPARE(announced(spy), zooms);
    }

    void aChoiceInTheListIsAnnouncedOnce()
    {
        ZoomWidget zoom(nullptr);
        QSignalSpy spy(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::viewEditorZoomChange);
        const int index = zoom.comboBox()->findData(25);
        zoom.comboBox()->setCurrentIndex(index);
        // setCurrentIndex() doesn't emit activated(), so it is emitted by hand to complete what a
        // user's choice triggers; the two signals together may give one announcement.
        emit zoom.comboBox()->activated(index);
        QCOMPARE(announced(spy), QList<int>({25}));
    }

    void theViewsOwnZoomIsShownWithoutAnnouncement_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("index");
        QTest::newRow("1.0 shows 100") << 1.0 << 3;
        QTest::newRow("2.5 shows 250") << 2.5 << 8;
        // 1.254 is 125.4 percent, rounded to 125, the entry at index 4; 60 percent below has no
        // entry, hence -1.
        QTest::newRow("1.254 rounds to 125") << 1.254 << 4;
        QTest::newRow("0.6 shows none") << 0.6 << -1;
    }
    void theViewsOwnZoomIsShownWithoutAnnouncement()
    {
        QFETCH(double, factor);
        QFETCH(int, index);
        ZoomWidget zoom(nullptr);
        QSignalSpy spy(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::viewEditorZoomChange);
        zoom.onZoomForcedToChangeFromView(factor);
        QCOMPARE(zoom.comboBox()->currentIndex(), index);
        QCOMPARE(spy.size(), 0);
    }

    void withoutEntryZoomInChooses25AndZoomOutNothing()
    {
        ZoomWidget zoom(nullptr);
        zoom.onZoomForcedToChangeFromView(0.6);
        QSignalSpy spy(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::viewEditorZoomChange);
        zoom.onZoomOut();
        QCOMPARE(zoom.comboBox()->currentIndex(), -1);
        zoom.onZoomIn();
        QCOMPARE(zoom.comboBox()->currentData().toInt(), 25);
        // The single 25 also proves that the zoom out before it announced nothing.
        QCOMPARE(announced(spy), QList<int>({25}));
    }
};

EDITOR_TEST_MAIN(TestZoomWidget)
#include "tst_zoomwidget.moc"
