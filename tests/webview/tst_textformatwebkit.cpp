/*
 * Checks that inline CSS made from a set of text properties survives a trip through QtWebKit. Each
 * data row builds a FormatTextProperties; the test writes it into a span's style attribute, lets
 * the page parse it, reads style.cssText back and parses that text into a second
 * FormatTextProperties, which must equal the first. A property that the engine drops, or rewrites
 * in a form the parser does not take, shows up as a difference.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormatHelper.h"

#include <QColor>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

// The data column carries the properties inside a QVariant, which works only for types declared to
// Qt's meta-type system.
Q_DECLARE_METATYPE(FormatTextProperties)

namespace {

FormatTextProperties props(std::initializer_list<std::pair<int, QVariant>> values)
{
    FormatTextProperties properties;
    for (const auto &value : values)
        properties.setValue(value.first, value.second);
    return properties;
}

} // namespace

// The CSS text of a text format as the web editor's engine reads it back:
// a span given the style gives, through style.cssText, the same properties.
class TestTextFormatWebKit : public QObject
{
    Q_OBJECT

private slots:
    void styleReadsBackFromTheEngine_data();
    void styleReadsBackFromTheEngine();
};

void TestTextFormatWebKit::styleReadsBackFromTheEngine_data()
{
    QTest::addColumn<FormatTextProperties>("properties");
    // "Open Sans" has a space and may need quotes in the CSS, inside an attribute that is itself
    // quoted.
    QTest::newRow("every key") << props({{FormatTextProperties::FONT_WEIGHT, 700},
                                         {FormatTextProperties::FONT_STYLE, "italic"},
                                         {FormatTextProperties::TEXT_DECORATION, "underline"},
                                         {FormatTextProperties::FONT_FAMILY, "Open Sans"},
                                         {FormatTextProperties::FONT_SIZE, 14},
                                         {FormatTextProperties::FONT_COLOR, QColor(0x12, 0x34, 0x56)}});
    QTest::newRow("the values set back to normal")
        << props({{FormatTextProperties::FONT_WEIGHT, 400},
                  {FormatTextProperties::FONT_STYLE, "normal"},
                  {FormatTextProperties::TEXT_DECORATION, "none"}});
    QTest::newRow("a family list with a generic family")
        << props({{FormatTextProperties::FONT_FAMILY, "Times New Roman, serif"},
                  {FormatTextProperties::FONT_SIZE, 9}});
    QTest::newRow("a one-word family and a named colour") << props(
        {{FormatTextProperties::FONT_FAMILY, "Arial"}, {FormatTextProperties::FONT_COLOR, QColor(Qt::red)}});
}

void TestTextFormatWebKit::styleReadsBackFromTheEngine()
{
    QFETCH(FormatTextProperties, properties);
    QWebPage page;
    page.mainFrame()->setHtml(QStringLiteral("<html><body><p><span id=\"s\" %1>text</span></p></body></html>")
                                  .arg(TextFormatHelper::styleAttribute(properties)));
    const QString css = page.mainFrame()
                            ->evaluateJavaScript(QStringLiteral("document.getElementById('s').style.cssText"))
                            .toString();
    // An empty text means the engine kept no declaration at all, so the whole page is printed to
    // show the attribute as it was parsed.
    QVERIFY2(!css.isEmpty(), qPrintable(page.mainFrame()->toHtml()));
    FormatTextProperties read;
    TextFormatHelper::extractTextFormatClassProperties(css, read);
    // The message shows the engine's wording first and then the properties' own CSS.
    QVERIFY2(read == properties, qPrintable(css + QStringLiteral(" / ") + properties.toCssString()));
}

APP_TEST_MAIN(TestTextFormatWebKit)
#include "tst_textformatwebkit.moc"
