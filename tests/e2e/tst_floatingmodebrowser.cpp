#include "AppTestMain.h"
#include "HeadlessChromium.h"
#include "Project/Screens/GenerationScreenPair.h"
#include "Properties/FloatingModeProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Measures every probe of the page before and after the window scrolled
// down by 500 pixels, and writes the result into the page itself so that
// Chromium's dump of the document carries it.
const char *const MEASURE_SCRIPT =
    "<script>\n"
    "function rects(){var r={};document.querySelectorAll('[data-probe]').forEach(function(e){"
    "var b=e.getBoundingClientRect();r[e.id]=[b.x,b.y,b.width,b.height];});return r;}\n"
    "var before=rects();window.scrollTo(0,500);var after=rects();\n"
    "var out=document.createElement('pre');out.id='result';"
    "out.textContent=JSON.stringify({innerHeight:innerHeight,scrollY:scrollY,before:before,after:after});"
    "document.body.appendChild(out);\n"
    "</script>\n";

// The style of a 200 x 100 component whose centre is (200, 100) on the 960
// screen of a page 1000 pixels high, made floating at the lock point.
QString floatingStyle(int lockPoint, int rotation)
{
    CssBlock css;
    css.setProperty(QStringLiteral("left"), QStringLiteral("100px"));
    css.setProperty(QStringLiteral("top"), QStringLiteral("50px"));
    css.setProperty(QStringLiteral("width"), QStringLiteral("200px"));
    css.setProperty(QStringLiteral("height"), QStringLiteral("100px"));
    FloatingModeProperty property;
    property.setLockPoint(lockPoint);
    const ScreenResponsive screen(QStringLiteral("960"));
    property.writeCss(0, &css, QRectF(100, 50, 200, 100), rotation, 1000,
                      GenerationScreenPair(screen, screen));
    return css.declarations();
}

// Chromium's measures of the probes, each a div of the given style, in a
// window 960 pixels wide; an empty object when the browser failed.
QJsonObject measuredInChromium(const QMap<QString, QString> &styles)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                  "<style>body{margin:0;height:3000px}</style></head><body>\n");
    for (auto it = styles.cbegin(); it != styles.cend(); ++it)
        page +=
            QStringLiteral("<div id=\"%1\" data-probe=\"\" style=\"%2\"></div>\n").arg(it.key(), it.value());
    page += QLatin1String(MEASURE_SCRIPT) + QStringLiteral("</body></html>\n");
    const QString dom = chromiumDumpDom(page, QSize(960, 1000));
    const QRegularExpressionMatch result =
        QRegularExpression(QStringLiteral("<pre id=\"result\">(.*)</pre>")).match(dom);
    if (!result.hasMatch()) {
        qWarning("no measures in the page: %s", qPrintable(dom.left(2000)));
        return QJsonObject();
    }
    return QJsonDocument::fromJson(result.captured(1).toUtf8()).object();
}

QRectF rectOf(const QJsonValue &value)
{
    const QJsonArray rect = value.toArray();
    return QRectF(rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble());
}

} // namespace

// A floating component in a real browser: it stands where the editor shows
// it, relative to the window edge of its lock point, and stays there while
// the page scrolls.
class TestFloatingModeBrowser : public QObject
{
    Q_OBJECT

private slots:
    void fixedInTheWindow();
};

void TestFloatingModeBrowser::fixedInTheWindow()
{
    struct Probe
    {
        int lockPoint;
        int rotation;
        // From the bottom edge of the window when set.
        bool fromBottom;
        QRectF expected;
    };
    const QMap<QString, Probe> probes{
        {"top_left", {0, 0, false, QRectF(100, 50, 200, 100)}},
        {"top_centre", {1, 0, false, QRectF(100, 50, 200, 100)}},
        {"top_right", {2, 0, false, QRectF(100, 50, 200, 100)}},
        {"bottom_left", {6, 0, true, QRectF(100, -950, 200, 100)}},
        {"bottom_centre", {7, 0, true, QRectF(100, -950, 200, 100)}},
        {"bottom_right", {8, 0, true, QRectF(100, -950, 200, 100)}},
        {"turned_top_left", {0, 90, false, QRectF(150, 0, 100, 200)}},
    };
    QMap<QString, QString> styles;
    for (auto it = probes.cbegin(); it != probes.cend(); ++it)
        styles.insert(it.key(), floatingStyle(it.value().lockPoint, it.value().rotation));
    const QJsonObject measures = measuredInChromium(styles);
    QVERIFY2(!measures.isEmpty(), "Chromium did not measure the page");
    QCOMPARE(measures.value(QStringLiteral("scrollY")).toDouble(), 500.0);
    const double innerHeight = measures.value(QStringLiteral("innerHeight")).toDouble();
    for (auto it = probes.cbegin(); it != probes.cend(); ++it) {
        QRectF expected = it.value().expected;
        if (it.value().fromBottom)
            expected.moveTop(innerHeight + expected.top());
        for (const char *moment : {"before", "after"}) {
            const QRectF shown = rectOf(measures.value(QLatin1String(moment)).toObject().value(it.key()));
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1 %2: (%3, %4, %5, %6) with %7")
                                                       .arg(it.key(), QLatin1String(moment))
                                                       .arg(shown.x())
                                                       .arg(shown.y())
                                                       .arg(shown.width())
                                                       .arg(shown.height())
                                                       .arg(styles.value(it.key()))));
        }
    }
}

APP_TEST_MAIN(TestFloatingModeBrowser)
#include "tst_floatingmodebrowser.moc"
