/*
 * Checks the conversion between QColor and CSS colour text in both directions, then the colour
 * pairs used for notifications. Each table-driven test takes its rows from the slot of the same
 * name ending in _data, which QtTest runs first. The two conversions are also chained, so a change
 * of precision or syntax on one side breaks the other.
 */
#include "ColorUtils.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "TestMain.h"

class TestColorUtils : public QObject
{
    Q_OBJECT

private slots:
    void colorToCss_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("css");
        QTest::newRow("opaque") << QColor(90, 159, 246) << "rgba(90,159,246,1)";
        QTest::newRow("fully transparent keeps its alpha") << QColor(34, 111, 219, 0) << "rgba(34,111,219,0)";
        // The alpha is written as a fraction with three decimals: 128 / 255 = 0.50196 gives 0.502.
        QTest::newRow("half transparent") << QColor(0, 0, 0, 128) << "rgba(0,0,0,0.502)";
        QTest::newRow("not an RGB colour") << QColor::fromHsv(0, 255, 255) << "rgba(255,0,0,1)";
        QTest::newRow("invalid is transparent") << QColor() << "rgba(0,0,0,0)";
    }

    void colorToCss()
    {
        QFETCH(QColor, color);
        QFETCH(QString, css);
        QCOMPARE(ColorUtils::colorToCss(color), css);
    }

    void everyAlphaSurvivesARoundTrip()
    {
        // Three decimals are enough for the trip back: neighbouring alphas are 1/255, about
        // 0.0039, apart, while rounding moves a value by at most 0.0005.
        for (int alpha = 0; alpha < 256; ++alpha) {
            const QColor color(12, 34, 56, alpha);
            QCOMPARE(ColorUtils::colorFromCss(ColorUtils::colorToCss(color)), color);
        }
    }

    void colorFromCss_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QColor>("color");
        QTest::newRow("hexadecimal") << "#5a9ff6" << QColor(90, 159, 246);
        QTest::newRow("short hexadecimal") << "#fff" << QColor(255, 255, 255);
        QTest::newRow("rgb with blanks") << " rgb( 1, 2 ,3 ) " << QColor(1, 2, 3);
        // 0.5 * 255 = 127.5 is rounded up to 128.
        QTest::newRow("rgba") << "rgba(1,2,3,0.5)" << QColor(1, 2, 3, 128);
        QTest::newRow("name") << "red" << QColor(Qt::red);
        // A component beyond its range makes the whole colour invalid instead of being clamped.
        QTest::newRow("component out of range") << "rgb(256,0,0)" << QColor();
        QTest::newRow("alpha out of range") << "rgba(0,0,0,2)" << QColor();
        QTest::newRow("garbage") << "nonsense" << QColor();
    }

    void colorFromCss()
    {
        QFETCH(QString, css);
        QFETCH(QColor, color);
        QCOMPARE(ColorUtils::colorFromCss(css), color);
    }

    void notificationColorsAreReadableAndDistinct()
    {
        // Duplicates collapse in the set, so five entries at the end prove five different
        // backgrounds.
        QSet<QRgb> backgrounds;
        for (int kind = 0; kind <= 4; ++kind) {
            const QColor text = ColorUtils::bootstrapColorText(kind);
            const QColor background = ColorUtils::bootstrapColorBackground(kind);
            QVERIFY(text.isValid() && background.isValid());
            QVERIFY2(background.lightness() - text.lightness() > 100, qPrintable(QString::number(kind)));
            backgrounds.insert(background.rgb());
        }
        QCOMPARE(backgrounds.size(), 5);
    }

    void unknownNotificationKindIsReported()
    {
        LogCapture capture;
        // Kind 9 lies outside 0 to 4: it takes the colour of kind 0, and the single call with 9
        // leaves one log record.
        QCOMPARE(ColorUtils::bootstrapColorText(9), ColorUtils::bootstrapColorText(0));
        QCOMPARE(capture.count(LogRecord::Invariant, QStringLiteral("notification kind 9")), 1);
    }
};

PLATFORM_TEST_MAIN(TestColorUtils)

#include "tst_colorutils.moc"
