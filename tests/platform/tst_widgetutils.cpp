#include "ShownToolTip.h"
#include "TestMain.h"
#include "WidgetUtils.h"

class TestWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    void roundedMaskCutsTheCorners()
    {
        QWidget widget;
        widget.resize(100, 60);
        WidgetUtils::createWidgetRoundedMask(&widget, 6);
        const QRegion mask = widget.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(99, 59)));
        QVERIFY(mask.contains(QPoint(50, 30)));
        QVERIFY(mask.contains(QPoint(50, 0)));
        QVERIFY(mask.contains(QPoint(0, 30)));
        QVERIFY(mask.boundingRect().width() >= 99);
    }

    void nullWidgetIsIgnored() { WidgetUtils::createWidgetRoundedMask(nullptr, 6); }

    void plainToolTipShowsTheTextAsItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("a plain name is given unchanged") << "Home & News <3" << true;
        QTest::newRow("a name that looks like markup") << "<h1>Big</h1> & <i>" << false;
        QTest::newRow("an entity stays as typed") << "<b>a&amp;b</b>" << false;
        QTest::newRow("lines and spaces are kept") << "<b>one</b>\n  two" << false;
    }

    void plainToolTipShowsTheTextAsItStands()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        const QString tip = WidgetUtils::plainToolTip(text);
        QCOMPARE(tip == text, unchanged);
        QCOMPARE(shownToolTip(tip), text);
    }
};

PLATFORM_TEST_MAIN(TestWidgetUtils)

#include "tst_widgetutils.moc"
