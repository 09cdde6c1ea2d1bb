/*
 * Checks the HTML and CSS a classic text item yields when it is generated, both for the site and
 * for the editor's view, which is type 4 here. A test stores formatted HTML on the home page
 * through placeText(), opens a Generation for one type and language, calls generateHtml() on its
 * item context and reads the result back. The markup comes from the item context and the span
 * rules from the component context. Span numbers run on for as long as texts share one component
 * context.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ImageSite.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QColor>

namespace {

// The default language of placeText(); a Generation has to be opened in the same language to write
// the text stored here.
const QString LANG = QStringLiteral("fr");
const ScreenResponsive S960(QStringLiteral("960"));
const ScreenResponsive S320(QStringLiteral("320"));
// Properties are stored under this name, so it has to equal the class on the spans in the test
// HTML. A span of class "zqis-b" has no stored properties in these tests.
const TextFormatClass FORMAT(QStringLiteral("zqis-a"));

// A classic text of the home page on 960 and 320 holding the HTML in the
// page's language, its class "zqis-a" bold, italic, underlined, in Arial and
// dark blue, 14 px on 960 and 12 px on 320.
DataItemText *placeText(Project *project, const QString &html, const QString &lang = LANG)
{
    auto *text = new DataItemText();
    // Both screens get a geometry even when the test site has 960 alone, so one helper serves
    // either kind of site.
    for (const ScreenResponsive &screen : {S960, S320}) {
        DataResponsiveComp *record = text->responsiveComp(ScreenKey(screen));
        record->geometry().setSize(QSize(200, 100));
        record->geometry().setPos(QPointF(150, 100));
    }
    // Text is kept per language: only this one is filled, and a test that needs a second language
    // has to store its HTML itself.
    DataMultiLingualText *texts = text->multilingualText(LangKey(lang));
    texts->setHtml(html);
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_WEIGHT, QStringLiteral("bold"));
    properties.setValue(FormatTextProperties::FONT_STYLE, QStringLiteral("italic"));
    properties.setValue(FormatTextProperties::TEXT_DECORATION, QStringLiteral("underline"));
    properties.setValue(FormatTextProperties::FONT_FAMILY, QStringLiteral("Arial"));
    properties.setValue(FormatTextProperties::FONT_COLOR, QColor(QStringLiteral("#102030")));
    properties.setValue(FormatTextProperties::FONT_SIZE, 14);
    // One properties object serves both calls and only the size changes between them, 14 and then
    // 12. The five values that stay equal are expected in the global block of a span's class, the
    // size alone in its screen blocks.
    texts->format().setProperties(FORMAT, S960, properties);
    properties.setValue(FormatTextProperties::FONT_SIZE, 12);
    texts->format().setProperties(FORMAT, S320, properties);
    // The item joins the home page's list, and the tests never delete the returned pointer; they
    // use it to adjust the item and to generate it.
    project->homePage()->pageData()->items().append(text);
    return text;
}

// Reads only the first block of the selector, as one string. Callers compare it whole, so the
// order of the declarations and the closing semicolon count too.
QString declarations(ComponentGenerationContext &components, const QString &selector)
{
    return components.css().globalBlocks(selector).block(0)->declarations();
}

// The counterpart of declarations() for rules that hold on a single screen.
QString screenDeclarations(ComponentGenerationContext &components, const QString &selector,
                           const ScreenResponsive &screen)
{
    return components.css().screenBlocks(selector)[screen].block(0)->declarations();
}

// The HTML of the zone inside its wrapper elements.
QString zoneContent(const QString &html)
{
    // The marker is the end of the wrapper's class attribute with its quote and bracket, so the
    // content begins right behind it. It is 12 characters long, the number added below; a changed
    // marker needs a changed number.
    const int start = html.indexOf(QLatin1String(" trvoText '>"));
    // Without the wrapper the result is a null string, which Qt compares as equal to an empty one.
    if (start < 0)
        return QString();
    const QString inner = html.mid(start + 12);
    // Only the two closing tags of the wrappers are cut off; blocks inside the content keep
    // theirs.
    return inner.left(inner.size() - QStringLiteral("</div></div>").size());
}

} // namespace

// A classic text zone written for a page: its box rules, its spans renamed
// with their font rules, its paragraphs, links and wrap blocks.
class TestClassicTextHtml : public QObject
{
    Q_OBJECT

private slots:
    void resetProperties();
    void spanTakesANumberedClassWithItsRules();
    // Qt Test runs a slot ending in _data before the test of the same name and then repeats the
    // test for each row, so the two names have to stay paired.
    void spansAreRenamed_data();
    void spansAreRenamed();
    void textsOfAPageShareOneNumbering();
    void paragraphsEndWithASpace_data();
    void paragraphsEndWithASpace();
    void siteWritesTheHeightBlockOfEveryScreen();
    void editorWritesNoBlockForAnEmptyText();
    void editorWritesTheItemsStrips();
    void unreadableLinkLeadsNowhere();
    void storedMarkupIsWrittenClean_data();
    void storedMarkupIsWrittenClean();
    void boxRules_data();
    void boxRules();
};

// The whole map is compared, so an extra or a missing property fails as well as a wrong value.
// QMap sorts its keys, which makes the order of the inserts irrelevant.
void TestClassicTextHtml::resetProperties()
{
    QMap<QString, QString> expected;
    expected.insert("-webkit-nbsp-mode", "normal");
    expected.insert("letter-spacing", "normal");
    expected.insert("margin", "0px !important");
    expected.insert("padding", "0px !important");
    expected.insert("word-spacing", "0px");
    expected.insert("word-wrap", "break-word");
    QCOMPARE(DataItemText::cssResetProperties(), expected);
}

void TestClassicTextHtml::spanTakesANumberedClassWithItsRules()
{
    ImageSite site({"960", "320"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), "<p>a <span class=\"zqis-a\">b</span></p>");
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    text->generateHtml(&generation.item());
    // The site writes height blocks in front of the text. Taking what follows the last closing div
    // leaves the paragraph alone; this works because zoneContent() has already removed the
    // wrappers' own closing tags.
    QCOMPARE(zoneContent(generation.item().html()).section(QStringLiteral("</div>"), -1),
             QStringLiteral("<p>a <span class=\"t0\" >b</span>&nbsp;</p>"));
    // The stored "bold" comes out as the number 700, and the declarations stand in alphabetical
    // order. The font size is absent because it differs between the screens.
    QCOMPARE(declarations(generation.components(), ".t0"),
             QStringLiteral("color:#102030;font-family:'Arial';font-style:italic;font-weight:700;"
                            "text-decoration:underline;"));
    QCOMPARE(screenDeclarations(generation.components(), ".t0", S960), QStringLiteral("font-size:14px;"));
    QCOMPARE(screenDeclarations(generation.components(), ".t0", S320), QStringLiteral("font-size:12px;"));
}

void TestClassicTextHtml::spansAreRenamed_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("renamed");
    // A span without class gets a new attribute that ends right at the bracket, while a renamed
    // class leaves a blank before it. The expected strings rely on that difference.
    QTest::newRow("a span without class takes a number")
        << "<span>x</span><span class=\"zqis-a\">y</span>"
        << "<span class=\"t0\">x</span><span class=\"t1\" >y</span>";
    // Numbers belong to classes, not to spans: zqis-a takes t0, zqis-b takes t1, and the third
    // span returns to t0 instead of taking t2.
    QTest::newRow("a format class met again keeps its class")
        << "<span class=\"zqis-a\">x</span><span class=\"zqis-b\">y</span><span class=\"zqis-a\">z</span>"
        << "<span class=\"t0\" >x</span><span class=\"t1\" >y</span><span class=\"t0\" >z</span>";
    QTest::newRow("the style class stays after the new class") << "<span class=\"zqis-a zqStyle-s1\">x</span>"
                                                               << "<span class=\"t0 zqStyle-s1\" >x</span>";
    // The tag is found whatever its case and keeps its case, while the word "span" inside the
    // title is left alone. The class also moves in front of the title.
    QTest::newRow("only the tag name is named") << "<SPAN title=\"span\" class=\"zqis-a\">x</SPAN>"
                                                << "<SPAN class=\"t0\" title=\"span\" >x</SPAN>";
    QTest::newRow("other elements stay") << "<p class=\"c\"><b>x</b></p>"
                                         << "<p class=\"c\"><b>x</b></p>";
}

// Runs the renaming on its own, with no project behind the context, and changes html in place.
// Each row has a fresh context and a fresh record, so its numbers start at t0.
void TestClassicTextHtml::spansAreRenamed()
{
    QFETCH(QString, html);
    QFETCH(QString, renamed);
    ComponentGenerationContext components(nullptr, nullptr, GenerationPageLangContext());
    DataItemText::spanClassPrefix record;
    DataItemText::renameSpanClasses(html, &components, record);
    QCOMPARE(html, renamed);
}

void TestClassicTextHtml::textsOfAPageShareOneNumbering()
{
    ImageSite site({"960", "320"});
    QVERIFY(site.project);
    const QStringList languages = site.project->langSettings().activeLanguageCodes();
    // The last part of the test needs a second active language to switch to.
    QVERIFY(languages.size() >= 2);
    DataItemText *first =
        placeText(site.project.get(), "<p><span class=\"zqis-a\">a</span><span>b</span></p>");
    // The first text uses up t0 for zqis-a and t1 for the span without class. This one has zqis-a
    // again but must get t2: a class is recognised again only within its own text.
    DataItemText *second = placeText(site.project.get(), "<p><span class=\"zqis-a\">c</span></p>");
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    first->generateHtml(&generation.item());
    // A new item context on the same component context stands for the next item of the same page;
    // a new Generation here would restart the numbers.
    ItemGenerationContext secondItem(&generation.components());
    second->generateHtml(&secondItem);
    QVERIFY2(secondItem.html().contains("<span class=\"t2\" >c</span>"), qPrintable(secondItem.html()));
    // The new number also has to carry the rules of the stored class, here the 14 px of screen
    // 960.
    QCOMPARE(screenDeclarations(generation.components(), ".t2", S960), QStringLiteral("font-size:14px;"));

    // Another language of the page numbers from t0 again.
    const QString other = languages.at(1) == LANG ? languages.at(0) : languages.at(1);
    second->multilingualText(LangKey(other))->setHtml("<p><span>d</span></p>");
    ImageSite::Generation otherLanguage(site.project.get(), Project::GENERATION_LOCAL, other);
    second->generateHtml(&otherLanguage.item());
    QVERIFY2(otherLanguage.item().html().contains("<span class=\"t0\">d</span>"),
             qPrintable(otherLanguage.item().html()));
}

void TestClassicTextHtml::paragraphsEndWithASpace_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("written");
    // The space is added when the paragraph is empty or its last child is an element; a paragraph
    // that ends with plain text is written unchanged.
    QTest::newRow("empty paragraph") << "<p></p>"
                                     << "<p>&nbsp;</p>";
    QTest::newRow("paragraph ending with an element") << "<p>a <b>b</b></p>"
                                                      << "<p>a <b>b</b>&nbsp;</p>";
    QTest::newRow("paragraph ending with text") << "<p>a</p>"
                                                << "<p>a</p>";
}

void TestClassicTextHtml::paragraphsEndWithASpace()
{
    QFETCH(QString, html);
    QFETCH(QString, written);
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), html);
    // The site and the editor have to agree on the ending. Only the end of the content is
    // compared, since the site puts height blocks before the paragraph.
    for (int type : {int(Project::GENERATION_LOCAL), 4}) {
        ImageSite::Generation generation(site.project.get(), type, LANG);
        text->generateHtml(&generation.item());
        QVERIFY2(zoneContent(generation.item().html()).endsWith(written),
                 qPrintable(generation.item().html()));
    }
}

// The empty text leaves nothing but the height blocks. There is one for each screen, 320 before
// 960 although the site lists 960 first, and the 5 px appear without the test setting a margin.
void TestClassicTextHtml::siteWritesTheHeightBlockOfEveryScreen()
{
    ImageSite site({"960", "320"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), QString());
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    text->generateHtml(&generation.item());
    QCOMPARE(zoneContent(generation.item().html()),
             QStringLiteral("<div class='textShape_320' style='height:5px;'></div>"
                            "<div class='textShape_960' style='height:5px;'></div>"));
}

// The same empty text as in the site test, but the editor's view has to leave the height blocks
// out as well.
void TestClassicTextHtml::editorWritesNoBlockForAnEmptyText()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), QString());
    ImageSite::Generation generation(site.project.get(), 4, LANG);
    text->generateHtml(&generation.item());
    QCOMPARE(zoneContent(generation.item().html()), QString());
}

void TestClassicTextHtml::editorWritesTheItemsStrips()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), "<p>a</p>");
    text->setInnerMargin(7);
    ImageSite::Generation generation(site.project.get(), 4, LANG);
    TextWrappingShape shape;
    shape.size = QSize(200, 20);
    shape.leftWidth = 40;
    shape.rightWidth = 0;
    // Two strips on the left, each 40 wide and 11 high. The first covers rows 0 to 10 and the
    // second rows 10 to 20, so they share row 10. The right side has none.
    shape.leftRects << QRect(0, 0, 40, 11) << QRect(0, 10, 40, 11);
    // The shapes are read from the item context while the HTML is written, so they have to be set
    // before generateHtml().
    generation.item().textWrapShapes() = {shape};
    text->generateHtml(&generation.item());
    const QString content = zoneContent(generation.item().html());
    // The strip's float blocks, then the margin's height, then the text.
    QVERIFY2(content.startsWith("<div class='textShape_960'><div "), qPrintable(content));
    QVERIFY2(content.endsWith("</div><div class='textShape_960' style='height:7px;'></div><p>a</p>"),
             qPrintable(content));
}

void TestClassicTextHtml::unreadableLinkLeadsNowhere()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), "<p><a href=\"bm90IGEgbGluaw==\">x</a></p>");
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    text->generateHtml(&generation.item());
    // The link element and its text stay and only the address is replaced. The added space shows
    // that the paragraph still counts as ending with an element.
    QVERIFY2(zoneContent(generation.item().html()).endsWith("<p><a href=\"#\">x</a>&nbsp;</p>"),
             qPrintable(generation.item().html()));
}

void TestClassicTextHtml::storedMarkupIsWrittenClean_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("site") << int(Project::GENERATION_LOCAL);
    QTest::newRow("editor") << 4;
}

// Whatever the program stored, the page and the editor's view get the
// text without scripts, handlers, pictures, form fields or outside
// addresses, and without styles that would take it out of its zone.
void TestClassicTextHtml::storedMarkupIsWrittenClean()
{
    QFETCH(int, type);
    ImageSite site({"960"});
    QVERIFY(site.project);
    // The outside address stands in three places, a picture, a style and a frame, so the single
    // entry for it below covers all of them.
    DataItemText *text = placeText(
        site.project.get(),
        "<p onmouseover=\"x()\" style=\"position:fixed;z-index:9\">a<img "
        "src=\"https://outside.invalid/p.png\" "
        "onerror=\"y()\"><script>z()</script><span class=\"zqis-a\" style=\"background:url(https://"
        "outside.invalid/q.png)\">b</span><input autofocus onfocus=\"w()\"><a href=\"javascript:v()\">c</a>"
        "</p><iframe src=\"https://outside.invalid/\"></iframe>");
    ImageSite::Generation generation(site.project.get(), type, LANG);
    text->generateHtml(&generation.item());
    const QString content = zoneContent(generation.item().html());
    for (const char *gone : {"onmouseover", "position", "z-index", "<img", "onerror", "<script", "url(",
                             "<input", "onfocus", "javascript:", "<iframe", "outside.invalid"})
        QVERIFY2(!content.contains(QLatin1String(gone)), qPrintable(QLatin1String(gone) + content));
    // The text itself has to survive. As "c" follows the closing span directly, the input between
    // them is gone and so is the link element around "c", unlike the unreadable link, which keeps
    // its element.
    QVERIFY2(content.contains(QLatin1String(">b</span>c")), qPrintable(content));
}

void TestClassicTextHtml::boxRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("margins");
    // The site's box is narrowed about the zone's centre: no left margin there.
    QTest::newRow("site") << int(Project::GENERATION_LOCAL)
                          << QStringList{"margin:8px !important;", "margin-left:0px !important;",
                                         "margin-top:0px !important;"};
    // The editor keeps the full width: a general margin of 0 with the inner margin of 8 on the
    // left and on the right.
    QTest::newRow("editor") << 4
                            << QStringList{"margin:0px !important;", "margin-bottom:0px !important;",
                                           "margin-left:8px !important;", "margin-right:8px !important;",
                                           "margin-top:0px !important;"};
}

void TestClassicTextHtml::boxRules()
{
    QFETCH(int, type);
    QFETCH(QStringList, margins);
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemText *text = placeText(site.project.get(), "<p>a</p>");
    text->setInnerMargin(8);
    ImageSite::Generation generation(site.project.get(), type, LANG);
    text->generateHtml(&generation.item());
    // The first global block of the item context holds the rules of the zone's own box; the rules
    // of the spans are kept in the component context.
    const QString box = generation.item().globalBlocks().block(0)->declarations();
    for (const QString &declaration :
         margins + QStringList{"overflow:hidden;", "padding:0px !important;", "word-wrap:break-word;",
                               "-webkit-nbsp-mode:normal;", "position:absolute;"})
        QVERIFY2(box.contains(declaration), qPrintable(declaration + QStringLiteral(" in ") + box));
    // On the site the general margin already covers the right and the bottom, so separate rules
    // for these two sides must not appear.
    if (type != 4)
        QVERIFY2(!box.contains("margin-right") && !box.contains("margin-bottom"), qPrintable(box));
}

// The moc include after this line is needed because the test class with Q_OBJECT is defined in a
// .cpp file.
APP_TEST_MAIN(TestClassicTextHtml)
#include "tst_classictexthtml.moc"
