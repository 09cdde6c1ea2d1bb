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
};

PLATFORM_TEST_MAIN(TestWidgetUtils)

#include "tst_widgetutils.moc"
