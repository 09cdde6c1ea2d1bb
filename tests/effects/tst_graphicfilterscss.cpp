/*
 * Checks how a FilterGraphicProperty turns its filters into a CSS filter declaration, survives
 * being written to text and read back, and is understood by a browser. The tests build a property
 * with propertyOf from type and value pairs; declarationsOf then runs writeCss into a fresh
 * CssBlock and returns its text. The browser test puts that text in a page and compares the
 * computed style.
 */
#include "AppTestMain.h"
#include "HeadlessChromium.h"
#include "Properties/FilterGraphicProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QRegularExpression>

namespace {

// The data rows fill this by position, {type, value}, so swapping the two fields would change
// their meaning without a compile error.
struct Filter
{
    int type;
    int value;
};

FilterGraphicProperty propertyOf(bool enabled, const QList<Filter> &filters)
{
    FilterGraphicProperty property;
    property.setEnabled(enabled);
    for (const Filter &filter : filters)
        property.filters().append(FilterGraphicsItem(filter.type, filter.value));
    return property;
}

QString declarationsOf(const FilterGraphicProperty &property)
{
    CssBlock block;
    property.writeCss(block);
    return block.declarations();
}

} // namespace

// Test columns travel in a QVariant, which needs the list type declared; the macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Filter>)

class TestGraphicFiltersCss : public QObject
{
    Q_OBJECT

private slots:
    void declarations_data();
    void declarations();
    void repeatsReadAreWrittenBack();
    void browserAppliesTheFilters();
};

void TestGraphicFiltersCss::declarations_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<Filter>>("filters");
    QTest::addColumn<QString>("css");
    // The block writes the filters other than drop shadows in the reverse
    // of the order they were added.
    QTest::newRow("sepia then hue rotation")
        << true << QList<Filter>{{1, 40}, {3, 90}} << "filter:hue-rotate(90deg) sepia(40%);";
    QTest::newRow("every kind with its unit") << true << QList<Filter>{{2, 10}, {4, 150}, {5, 100}}
                                              << "filter:invert(100%) saturate(150%) grayscale(10%);";
    QTest::newRow("disabled writes nothing") << false << QList<Filter>{{1, 40}, {3, 90}} << "";
    QTest::newRow("enabled without filters writes nothing") << true << QList<Filter>() << "";
    // Two kinds without CSS text still count as two entries: two empty texts joined by one space,
    // hence the lone space before the semicolon.
    QTest::newRow("an unknown kind adds an empty text")
        << true << QList<Filter>{{9, 5}, {0, 1}} << "filter: ;";
}

void TestGraphicFiltersCss::declarations()
{
    QFETCH(bool, enabled);
    QFETCH(QList<Filter>, filters);
    QFETCH(QString, css);
    QCOMPARE(declarationsOf(propertyOf(enabled, filters)), css);
}

void TestGraphicFiltersCss::repeatsReadAreWrittenBack()
{
    // Sepia is listed twice, so a store keyed by type would lose an entry; the list has to keep
    // all three in order.
    const QString text = propertyOf(true, {{1, 40}, {3, 90}, {1, 10}}).toString();
    QVERIFY2(text.contains(QLatin1String("type=\"List[FilterGraphicsItem]\"")), qPrintable(text));
    QCOMPARE(text.count(QLatin1String("<ITEM")), 3);
    FilterGraphicProperty read;
    QVERIFY(read.fromString(text));
    QCOMPARE(read.filters().size(), 3);
    QCOMPARE(read.filters().at(2).type(), 1);
    QCOMPARE(read.filters().at(2).value(), 10);
    QCOMPARE(read.toString(), text);
    QCOMPARE(declarationsOf(read), QStringLiteral("filter:sepia(10%) hue-rotate(90deg) sepia(40%);"));
}

void TestGraphicFiltersCss::browserAppliesTheFilters()
{
    const QString css = declarationsOf(propertyOf(true, {{1, 40}, {3, 90}}));
    // The script puts the computed value in brackets, so an empty filter would still match the
    // pattern below, while a script that did not run leaves the pre empty and unmatched.
    const QString page = QStringLiteral("<!DOCTYPE html><html><body><div id=\"d\" style=\"%1\">x</div>"
                                        "<pre id=\"out\"></pre><script>"
                                        "document.getElementById('out').textContent="
                                        "'['+getComputedStyle(document.getElementById('d')).filter+']';"
                                        "</script></body></html>")
                             .arg(css);
    const QString dom = chromiumDumpDom(page, QSize(400, 300));
    QVERIFY2(!dom.isEmpty(), "chromium gave no document");
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("<pre id=\"out\">\\[([^\\]]*)\\]</pre>")).match(dom);
    QVERIFY2(shown.hasMatch(), qPrintable(dom));
    // The computed style gives the percentage as a number, 40% as 0.4, and keeps the order of the
    // functions.
    QCOMPARE(shown.captured(1), QStringLiteral("hue-rotate(90deg) sepia(0.4)"));
}

APP_TEST_MAIN(TestGraphicFiltersCss)
#include "tst_graphicfilterscss.moc"
