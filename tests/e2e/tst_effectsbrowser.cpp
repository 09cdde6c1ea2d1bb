/*
 * Turns effect properties into CSS, lets Chromium compute it and compares the outcome with fixed
 * texts. The test slot fills a map from probe name to declarations, and a helper builds a page
 * with one div per entry. A script in that page writes the computed styles back as JSON, which is
 * then cut out of the dumped DOM. The map key therefore serves as element id and as key of the
 * result too.
 */
#include "AppTestMain.h"
#include "HeadlessChromium.h"
#include "Properties/BlurProperty.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/OpacityProperty.h"
#include "Properties/ShadowProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Writes the computed values of every probe into the page, so that
// Chromium's dump of the document carries them.
const char *const COMPUTED_SCRIPT =
    "<script>\n"
    "var r={};document.querySelectorAll('[data-probe]').forEach(function(e){var s=getComputedStyle(e);"
    "r[e.id]={opacity:s.opacity,boxShadow:s.boxShadow,filter:s.filter,"
    "borderTopLeftRadius:s.borderTopLeftRadius,borderBottomLeftRadius:s.borderBottomLeftRadius,"
    "borderTopWidth:s.borderTopWidth,borderLeftWidth:s.borderLeftWidth,marginTop:s.marginTop,"
    "marginLeft:s.marginLeft};});\n"
    "var out=document.createElement('pre');out.id='result';out.textContent=JSON.stringify(r);"
    "document.body.appendChild(out);\n"
    "</script>\n";

// Returns one object per probe name, or an empty object when the dump holds no result, so the
// caller has to test for emptiness first.
QJsonObject computedInChromium(const QMap<QString, QString> &styles)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n");
    // The two-argument arg() fills both markers in one pass, so a percent sign and digit inside
    // the CSS is not replaced again. Nothing is escaped here: names and declarations must be free
    // of double quotes.
    for (auto it = styles.cbegin(); it != styles.cend(); ++it)
        page += QStringLiteral("<div id=\"%1\" data-probe=\"\" style=\"width:50px;height:50px;%2\"></div>\n")
                    .arg(it.key(), it.value());
    // The script has to follow the divs, because it runs as soon as it is parsed and finds just
    // the elements before it.
    page += QLatin1String(COMPUTED_SCRIPT) + QStringLiteral("</body></html>\n");
    const QString dom = chromiumDumpDom(page, QSize(800, 600));
    // The dot does not match a line break, which is enough because JSON.stringify without an
    // indent writes a single line.
    const QRegularExpressionMatch result =
        QRegularExpression(QStringLiteral("<pre id=\"result\">(.*)</pre>")).match(dom);
    if (!result.hasMatch()) {
        qWarning("no values in the page: %s", qPrintable(dom.left(2000)));
        return QJsonObject();
    }
    return QJsonDocument::fromJson(result.captured(1).toUtf8()).object();
}

} // namespace

// The effects' CSS in a real browser: it accepts every declaration and
// computes the values the editor shows.
class TestEffectsBrowser : public QObject
{
    Q_OBJECT

private slots:
    void computedValues();
};

void TestEffectsBrowser::computedValues()
{
    QMap<QString, QString> styles;
    {
        CssBlock css;
        OpacityProperty opacity;
        opacity.setEnabled(true);
        // The value is a percentage: 33 has to come back as 0.33.
        opacity.value() = 33;
        opacity.writeCss(css);
        styles.insert(QStringLiteral("opacity"), css.declarations());
    }
    {
        CssBlock css;
        ShadowProperty shadow;
        shadow.setEnabled(true);
        shadow.writeBoxShadowCss(css, 0);
        styles.insert(QStringLiteral("shadow"), css.declarations());
    }
    {
        CssBlock css;
        CornerProperty corner;
        corner.setEnabled(true);
        // Four different radii reveal a mixed-up order: the first belongs to the top left corner
        // (1px), the fourth to the bottom left (4px).
        corner.radii() = {1, 2, 3, 4};
        corner.writeCss(css);
        styles.insert(QStringLiteral("corners"), css.declarations());
    }
    {
        CssBlock css;
        BorderProperty border;
        border.setEnabled(true);
        border.writeCss(css);
        styles.insert(QStringLiteral("border"), css.declarations());
    }
    {
        // Both effects write to the same block on purpose: they share the filter property, so the
        // second has to extend the first one's value, giving blur and then drop-shadow.
        CssBlock css;
        BlurProperty blur;
        blur.setEnabled(true);
        blur.writeCss(css);
        ShadowProperty shadow;
        shadow.setEnabled(true);
        shadow.writeDropShadowCss(css, 0);
        styles.insert(QStringLiteral("filters"), css.declarations());
    }
    const QJsonObject computed = computedInChromium(styles);
    QVERIFY2(!computed.isEmpty(), "Chromium did not compute the page");
    // An unknown probe or property gives an empty string, so the comparison fails instead of
    // crashing.
    auto value = [&computed](const char *probe, const char *property) {
        return computed.value(QLatin1String(probe)).toObject().value(QLatin1String(property)).toString();
    };
    QCOMPARE(value("opacity", "opacity"), QStringLiteral("0.33"));
    QCOMPARE(value("shadow", "boxShadow"), QStringLiteral("rgb(0, 0, 0) 3px 3px 8px 0px"));
    QCOMPARE(value("corners", "borderTopLeftRadius"), QStringLiteral("1px"));
    QCOMPARE(value("corners", "borderBottomLeftRadius"), QStringLiteral("4px"));
    QCOMPARE(value("border", "borderTopWidth"), QStringLiteral("1px"));
    QCOMPARE(value("border", "borderLeftWidth"), QStringLiteral("1px"));
    // The negative margin offsets the 1px border, so the content stays where it would be without
    // one.
    QCOMPARE(value("border", "marginTop"), QStringLiteral("-1px"));
    QCOMPARE(value("border", "marginLeft"), QStringLiteral("-1px"));
    QCOMPARE(value("filters", "filter"), QStringLiteral("blur(4px) drop-shadow(rgb(0, 0, 0) 3px 3px 8px)"));
}

APP_TEST_MAIN(TestEffectsBrowser)
#include "tst_effectsbrowser.moc"
