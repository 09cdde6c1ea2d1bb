/*
 * Checks rich text from the cleaning of HTML fragments to the markup and CSS generated for a page.
 * Tests with a companion _data method run once per row of its table. The first group feeds
 * SmtHtmlSanitizer in its two markup modes, compares exact output, and requires a second cleaning
 * to change nothing. The others build texts and styles in memory, store and reread them, or point
 * an SmtContext at them and compare what SmtHTMLGeneration writes. The context refers to objects
 * on the test's stack, so these must live as long as the generation uses them.
 */
#include "SmtContext.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtHTMLGeneration.h"
#include "SmtHtmlSanitizer.h"
#include "SmtStyleContainer.h"
#include "SmtStyleMgr.h"
#include "SmtTextContainerData.h"
#include "SmtWebfontContainer.h"
#include "TestMain.h"
#include "WebFont_GFont_Datas.h"

#include <QRandomGenerator>

#include <array>
#include <functional>

using StyleMaker = std::function<SmtStyleText()>;
// Lets a function be a column of a test table. The style is then built when its row runs, not
// while the table is filled.
Q_DECLARE_METATYPE(StyleMaker)

// The rich-text framework: the allow-listed writer, the stored form of a
// text and what the HTML generation writes.
class TestRichText : public QObject
{
    Q_OBJECT

private slots:
    void allowList_data();
    void allowList();
    void plainText_data();
    void plainText();
    void plainTextOfTheCleanFragment_data();
    void plainTextOfTheCleanFragment();
    void classicTextMarkup_data();
    void classicTextMarkup();
    void cleanFragmentStaysAsItIs_data();
    void cleanFragmentStaysAsItIs();
    void cleanFragmentStaysAsItIsForAnyFragment();
    void linksAskTheCallback();
    void storedTextReadsBack();
    void bodyHasOneElementPerBlock();
    void blinkingBlockOnlyInTheEditor();
    void localStylesAndAlignment_data();
    void localStylesAndAlignment();
    void styleSizeOnEachScreen_data();
    void styleSizeOnEachScreen();
    void previewsOnePerLocalStyleAndPerSharedStyle();
    void fragmentsAsScriptArray();
    void deportedStylesGrowEmptyAndReadBack();
    void deportedStylesDressEveryText();
};

// The expected column is compared character by character, so it has to be in the exact form the
// sanitizer writes, for instance with a slash in every line break.
void TestRichText::allowList_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("clean");
    QTest::newRow("typed markup stays text")
        << QStringLiteral("&lt;/p&gt;&lt;script&gt;x") << QStringLiteral("&lt;/p&gt;&lt;script&gt;x");
    QTest::newRow("script element goes with its content")
        << QStringLiteral("<p>a</p><script>alert(1)</script><p>b</p>") << QStringLiteral("<p>a</p><p>b</p>");
    QTest::newRow("unclosed script drops the rest")
        << QStringLiteral("<p>a</p><script>alert(1)") << QStringLiteral("<p>a</p>");
    QTest::newRow("event attributes are dropped")
        << QStringLiteral("<p onclick=\"x()\" style=\"color:red\">a</p>") << QStringLiteral("<p>a</p>");
    // Class names are judged one at a time. "ok" and "other-2" stay, "1bad" starts with a digit
    // and "a:b" holds a colon, so these two go without taking the attribute along.
    QTest::newRow("span keeps safe class names only")
        << QStringLiteral("<span class=\"ok 1bad other-2 a:b\" onclick=\"y\">a</span>")
        << QStringLiteral("<span class=\"ok other-2\">a</span>");
    // The counterpart of the script rows: here the tags alone disappear and the text between them
    // stays, whereas a script takes its content with it.
    QTest::newRow("unknown elements keep their text")
        << QStringLiteral("<div><b>a</b><img src=x onerror=y></div>") << QStringLiteral("a");
    // The index is what the write callback receives to find the target, so an address found in the
    // fragment has no use and is dropped.
    QTest::newRow("link keeps only its index")
        << QStringLiteral("<a href=\"javascript:x\" data-link=\"2\">a</a>")
        << QStringLiteral("<a data-link=\"2\">a</a>");
    QTest::newRow("link without index keeps its text")
        << QStringLiteral("<a href=\"http://x\">a</a>") << QStringLiteral("a");
    // Open elements are closed innermost first, which keeps the result properly nested.
    QTest::newRow("unclosed elements are closed")
        << QStringLiteral("<ul><li><strong>a") << QStringLiteral("<ul><li><strong>a</strong></li></ul>");
    QTest::newRow("stray end tags are dropped") << QStringLiteral("a</em></p>b") << QStringLiteral("ab");
    QTest::newRow("comments and declarations go")
        << QStringLiteral("<!DOCTYPE html><!-- <p> -->a") << QStringLiteral("a");
    // References are decoded and then escaped anew. The numeric 60 comes out as the named form of
    // the bracket, and the named non-breaking space becomes the character itself, unlike in
    // classic text, which keeps the name.
    QTest::newRow("entities are written escaped") << QStringLiteral("a &amp; b &#60; &quot;c&quot; &nbsp;")
                                                  << QStringLiteral("a &amp; b &lt; &quot;c&quot; \u00a0");
    QTest::newRow("line breaks") << QStringLiteral("a<br>b<BR/>c") << QStringLiteral("a<br/>b<br/>c");
    QTest::newRow("headings and lists")
        << QStringLiteral("<h2>t</h2><ol><li>1</li></ol><u>u</u><s>s</s><em>e</em>")
        << QStringLiteral("<h2>t</h2><ol><li>1</li></ol><u>u</u><s>s</s><em>e</em>");
    QTest::newRow("a lone angle bracket is text") << QStringLiteral("1 < 2") << QStringLiteral("1 &lt; 2");
    // The link has no index and is left out, so the second heading would end up directly inside
    // the first. Opening it closes the first one instead. The tag cut off by the end of the input
    // still counts, hence two empty headings.
    QTest::newRow("a heading never lands in a heading through a link left out")
        << QStringLiteral("<h2><a><h2") << QStringLiteral("<h2></h2><h2></h2>");
}

void TestRichText::allowList()
{
    QFETCH(QString, html);
    QFETCH(QString, clean);
    QCOMPARE(SmtHtmlSanitizer().clean(html), clean);
}

void TestRichText::plainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    // The end of a paragraph separates lines but leaves no line feed after the last one: two
    // paragraphs give one line feed, not two.
    QTest::newRow("paragraphs end lines")
        << QStringLiteral("<p>a</p><p>b &amp; c</p>") << QStringLiteral("a\nb & c");
    QTest::newRow("breaks") << QStringLiteral("a<br/>b") << QStringLiteral("a\nb");
    QTest::newRow("scripts say nothing") << QStringLiteral("a<script>b</script>") << QStringLiteral("a");
    // A self-closing block counts as one that was opened and closed, so each of the three starts a
    // new line.
    QTest::newRow("self-closing blocks end lines")
        << QStringLiteral("a<p/>b<li />c<h3/>d") << QStringLiteral("a\nb\nc\nd");
}

void TestRichText::plainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(SmtHtmlSanitizer().plainText(html), plain);
}

void TestRichText::plainTextOfTheCleanFragment_data()
{
    // The enum travels as an int and is cast back in the test, which spares it a metatype of its
    // own.
    QTest::addColumn<int>("markup");
    QTest::addColumn<QString>("html");
    // The references fragment contains an escaped ampersand followed by "lt;". That is plain text,
    // not a bracket, so one decoding too many in either method makes the two readings differ.
    const QList<QPair<QString, QString>> fragments = {
        {QStringLiteral("self-closing paragraph"), QStringLiteral("a<p/>b")},
        {QStringLiteral("self-closing item and heading"), QStringLiteral("<ul><li/></ul>x<h2/>y")},
        {QStringLiteral("unclosed paragraphs"), QStringLiteral("<p>a<p>b<p>c")},
        {QStringLiteral("stray end tags"), QStringLiteral("a</p></li>b")},
        {QStringLiteral("references"), QStringLiteral("&amp;lt;p&amp;gt; &#60;p&#62; &foo; &#0; &nbsp;")},
        {QStringLiteral("lone brackets"), QStringLiteral("1 < 2 </> <3")},
        {QStringLiteral("dropped content"), QStringLiteral("a<script>b</script><textarea>c</textarea>d")},
        {QStringLiteral("unlinked link"), QStringLiteral("<a href=\"javascript:x\"/>a<a data-link=\"1\"/>")},
        {QStringLiteral("breaks"), QStringLiteral("a<br>b<br/><br />c</br>")}};
    // Nine fragments in two modes give 18 rows. The mode is part of the row name, so a failure
    // tells which one broke.
    for (const auto &fragment : fragments) {
        QTest::addRow("%s, smart text", qPrintable(fragment.first))
            << int(SmtHtmlSanitizer::Markup::SmartText) << fragment.second;
        QTest::addRow("%s, classic text", qPrintable(fragment.first))
            << int(SmtHtmlSanitizer::Markup::ClassicText) << fragment.second;
    }
}

// What a fragment reads as does not change when it is cleaned.
void TestRichText::plainTextOfTheCleanFragment()
{
    QFETCH(int, markup);
    QFETCH(QString, html);
    const SmtHtmlSanitizer sanitizer(static_cast<SmtHtmlSanitizer::Markup>(markup));
    // No expected text is given, as the two readings are compared with each other. An element that
    // ends a line in plainText must therefore still do so after clean has rewritten, closed or
    // dropped it.
    QCOMPARE(sanitizer.plainText(sanitizer.clean(html)), sanitizer.plainText(html));
}

void TestRichText::classicTextMarkup_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("clean");
    // An href value that classic text keeps as it is. It is inserted into both the input and the
    // expected output of the rows that use it.
    const QString link = QStringLiteral("PEVudGl0eUxpbmsgdHlwZT0iMSIvPg==");
    // Input and expected output are identical here: classes, block styles, the named non-breaking
    // space and the line break must pass without any rewriting.
    QTest::newRow("the web editor's markup stays as it is")
        << QStringLiteral("<p class=\"zqStyle-a1\" style=\"text-align: center;\">a <strong>b</strong> "
                          "<span class=\"zqis-1f\">c</span>&nbsp;<a href=\"%1\">d</a></p><ul><li>e<br/>f</li>"
                          "</ul><p style=\"margin-left: 40px;\">&nbsp;</p>")
               .arg(link)
        << QStringLiteral("<p class=\"zqStyle-a1\" style=\"text-align: center;\">a <strong>b</strong> "
                          "<span class=\"zqis-1f\">c</span>&nbsp;<a href=\"%1\">d</a></p><ul><li>e<br/>f</li>"
                          "</ul><p style=\"margin-left: 40px;\">&nbsp;</p>")
               .arg(link);
    // The names starting with "zqStyle-" and "zqis-" stay. The others go, although they are well
    // formed and the class rule of the smart text rows would have no objection to their spelling.
    QTest::newRow("only the zone's own classes stay")
        << QStringLiteral(
               "<p class=\"MsoNormal zqStyle-b trvoCompFloat\"><span class=\"zqis-2 animated\">a</span></p>")
        << QStringLiteral("<p class=\"zqStyle-b\"><span class=\"zqis-2\">a</span></p>");
    QTest::newRow("scripts, handlers and pictures go")
        << QStringLiteral("<p onmouseover=\"x()\">a<img src=\"x\" onerror=\"y()\"><script>z()</script>b</p>")
        << QStringLiteral("<p>ab</p>");
    // The b in the output is the label of the button, which loses its tags but keeps its text. The
    // textarea and the select go together with what they contain.
    QTest::newRow("form fields go with their content")
        << QStringLiteral("<p>a<input value=\"v\" autofocus onfocus=\"x()\"><textarea>t</textarea>"
                          "<select><option>o</option></select><button>b</button></p>")
        << QStringLiteral("<p>ab</p>");
    QTest::newRow("an encoded link keeps its href alone")
        << QStringLiteral("<a href=\"%1\" target=\"_blank\" onclick=\"x()\">a</a>").arg(link)
        << QStringLiteral("<a href=\"%1\">a</a>").arg(link);
    // An ordinary web address is refused just like a script one, since the link rows keep an href
    // only in its encoded form. Both texts remain, which gives "ab".
    QTest::newRow("a script address is no link")
        << QStringLiteral("<a href=\"javascript:alert(1)\">a</a><a href=\"https://outside.invalid/\">b</a>")
        << QStringLiteral("ab");
    // Declarations are picked one by one: of the seven, alignment and colour remain. They are
    // written back with a semicolon after each, also after the last one, which had none.
    QTest::newRow("no fixed position, layer order or offset")
        << QStringLiteral("<p style=\"position: fixed; z-index: 99999; top: 0; left: 0; width: 100%; "
                          "text-align: right; color: #ff0000\">a</p>")
        << QStringLiteral("<p style=\"text-align: right; color: #ff0000;\">a</p>");
    // The span loses one declaration and keeps the other. The paragraph has nothing left, so its
    // style attribute disappears instead of staying empty.
    QTest::newRow("no outside picture")
        << QStringLiteral(
               "<span style=\"background-image: url(https://outside.invalid/a.png); font-size: 14px\">"
               "a</span><p style=\"background: url('https://outside.invalid/b.png')\">b</p>")
        << QStringLiteral("<span style=\"font-size: 14px;\">a</span><p>b</p>");
    // Here the properties themselves are allowed and the values are the reason for the refusal: an
    // address, a backslash escape, an expression and an exclamation mark. With all four gone, no
    // attribute is written.
    QTest::newRow("an address or escape hidden in a text property goes")
        << QStringLiteral("<span style=\"font-family: url(https://outside.invalid/f); color: \\72 ed; "
                          "font-weight: expression(x()); font-style: italic !important\">a</span>")
        << QStringLiteral("<span>a</span>");
    // A margin and an alignment are dropped on the span, while the heading keeps its margin, with
    // the name in lower case. Double quotes around the font name become single ones, as the
    // attribute itself is written in double quotes.
    QTest::newRow("text properties stay, block ones on blocks only")
        << QStringLiteral(
               "<span style=\"font-family: &quot;Open Sans&quot;, sans-serif; color: rgb(16, 32, 48); "
               "line-height: 1.5; letter-spacing: 2px; margin-left: 9px; text-align: center\">a</span>"
               "<h2 style=\"MARGIN-TOP: 4px; text-decoration: underline\">b</h2>")
        << QStringLiteral("<span style=\"font-family: 'Open Sans', sans-serif; color: rgb(16, 32, 48); "
                          "line-height: 1.5; letter-spacing: 2px;\">a</span>"
                          "<h2 style=\"margin-top: 4px; text-decoration: underline;\">b</h2>");
    // The open quote does not swallow the semicolon. The first declaration ends there and is
    // dropped for its unbalanced quote, and the colour after it is still read.
    QTest::newRow("a quote left open ends nothing")
        << QStringLiteral("<span style=\"font-family: 'a; color: red\">a</span>")
        << QStringLiteral("<span style=\"color: red;\">a</span>");
}

// A classic text keeps the markup its web editor writes and nothing that
// runs, reaches outside or leaves the text's zone.
void TestRichText::classicTextMarkup()
{
    QFETCH(QString, html);
    QFETCH(QString, clean);
    const SmtHtmlSanitizer sanitizer(SmtHtmlSanitizer::Markup::ClassicText);
    QCOMPARE(sanitizer.clean(html), clean);
    // The expected column is cleaned as well, so a new row needs an output that the sanitizer
    // would leave untouched.
    QCOMPARE(sanitizer.clean(clean), clean);
}

namespace {

// The modes that the fixed-point tests go through. Another mode has to be added here and in
// markupName, which calls everything but SmartText classic.
const std::array<SmtHtmlSanitizer::Markup, 2> MARKUPS = {SmtHtmlSanitizer::Markup::SmartText,
                                                         SmtHtmlSanitizer::Markup::ClassicText};

QString markupName(SmtHtmlSanitizer::Markup markup)
{
    return markup == SmtHtmlSanitizer::Markup::SmartText ? QStringLiteral("smart text")
                                                         : QStringLiteral("classic text");
}

// Cleans the fragment twice; false, with what the passes gave, when the
// second changed the first's output or what it reads as.
bool cleansToAFixedPoint(const SmtHtmlSanitizer &sanitizer, const QString &html, QString *failure)
{
    const QString once = sanitizer.clean(html);
    const QString twice = sanitizer.clean(once);
    // Both conditions are needed. A sanitizer that returned an empty string would be stable from
    // the first pass on, and only the comparison with the reading of the original fragment would
    // reveal the lost text.
    if (twice == once && sanitizer.plainText(once) == sanitizer.plainText(html))
        return true;
    *failure = QStringLiteral("fragment: %1\nonce:     %2\ntwice:    %3").arg(html, once, twice);
    return false;
}

// What hostile and broken fragments are made of: every kept element in
// every state (opened, closed, self-closing, unfinished), links that are
// left out, dropped elements, references, quotes and lone brackets.
const QStringList FRAGMENT_PIECES = {
    QStringLiteral("<p>"),
    QStringLiteral("</p>"),
    QStringLiteral("<p/>"),
    QStringLiteral("<p style=\"text-align: center; color: red\">"),
    QStringLiteral("<h1 class='zqStyle-a'>"),
    QStringLiteral("<h2>"),
    QStringLiteral("</h2>"),
    QStringLiteral("<h3"),
    QStringLiteral("<h4/>"),
    QStringLiteral("<ul>"),
    QStringLiteral("</ul>"),
    QStringLiteral("<ol>"),
    QStringLiteral("</ol>"),
    QStringLiteral("<li>"),
    QStringLiteral("</li>"),
    QStringLiteral("<li/>"),
    QStringLiteral("<a>"),
    QStringLiteral("</a>"),
    QStringLiteral("<a data-link=\"1\">"),
    QStringLiteral("<a data-link=x>"),
    QStringLiteral("<a href=\"QUJD\">"),
    QStringLiteral("<a href=\"javascript:x\"/>"),
    QStringLiteral("<span class=\"zqis-1 other 1bad\" style=\"font-size:2px; margin: 1px; class=\"x\">"),
    QStringLiteral("</span>"),
    QStringLiteral("<strong>"),
    QStringLiteral("</strong>"),
    QStringLiteral("<em>"),
    QStringLiteral("<u>"),
    QStringLiteral("</s>"),
    QStringLiteral("<b>"),
    QStringLiteral("</b>"),
    QStringLiteral("<i>"),
    QStringLiteral("<br>"),
    QStringLiteral("</br>"),
    QStringLiteral("<div>"),
    QStringLiteral("</div>"),
    QStringLiteral("<script>"),
    QStringLiteral("</script>"),
    QStringLiteral("<textarea>"),
    QStringLiteral("<!--"),
    QStringLiteral("-->"),
    QStringLiteral("<!x>"),
    QStringLiteral("<?x>"),
    QStringLiteral("<"),
    QStringLiteral(">"),
    QStringLiteral("</"),
    QStringLiteral("&"),
    QStringLiteral("&amp;"),
    QStringLiteral("&lt;p&gt;"),
    QStringLiteral("&#0;"),
    QStringLiteral("&nbsp;"),
    QStringLiteral("\u00a0"),
    QStringLiteral("\""),
    QStringLiteral("'"),
    QStringLiteral("="),
    QStringLiteral("/"),
    QStringLiteral(" "),
    QStringLiteral("\n"),
    QStringLiteral("x")};

} // namespace

void TestRichText::cleanFragmentStaysAsItIs_data()
{
    QTest::addColumn<int>("markup");
    QTest::addColumn<QString>("html");
    // Most of these put elements around a link that is left out. Its tags vanish in the first pass
    // and bring their neighbours together, so nesting that was not settled then would be read
    // differently by the second pass. Ten fragments in two modes give 20 rows.
    const QList<QPair<QString, QString>> fragments = {
        {QStringLiteral("a heading opened in a left-out link in a heading"), QStringLiteral("<h2><a><h2")},
        {QStringLiteral("headings through links and inline elements"),
         QStringLiteral("<h1><a href=\"javascript:x\"><h2>a</a><strong><h3>b<a><h4>c")},
        {QStringLiteral("a paragraph in a left-out link in a paragraph"), QStringLiteral("<p>a<a><p>b</a>c")},
        {QStringLiteral("an item in a left-out link in an item"),
         QStringLiteral("<ul><li>a<a><li>b<ol><a><li>c</ul>d")},
        {QStringLiteral("blocks in a paragraph"), QStringLiteral("<p><span><h2>a<p><ul><li>b")},
        {QStringLiteral("self-closing blocks in left-out links"),
         QStringLiteral("<h2/><a><h2/><a/><li/><p/>")},
        {QStringLiteral("end tags across left-out links"),
         QStringLiteral("<a><strong>a</a>b</strong><a data-link=\"2\"><a>c</a>d</a>")},
        {QStringLiteral("a style attribute holding another attribute"),
         QStringLiteral("<span style=\"font-size: 3px; class=\"zqis-1\">a</span>")},
        {QStringLiteral("unfinished tags and references"),
         QStringLiteral("<h2 class=\"zqis-a\"&amp;lt;<p &#60;h2&#62;<a data-link=\"1")},
        {QStringLiteral("dropped content across blocks"), QStringLiteral("<h2><script><h2></script><h2>x")}};
    for (const auto &fragment : fragments) {
        for (const SmtHtmlSanitizer::Markup markup : MARKUPS)
            QTest::addRow("%s, %s", qPrintable(fragment.first), qPrintable(markupName(markup)))
                << int(markup) << fragment.second;
    }
}

// The output of the allow-list is clean: a second pass over it (a text
// stored, read back and cleaned again) changes nothing.
void TestRichText::cleanFragmentStaysAsItIs()
{
    QFETCH(int, markup);
    QFETCH(QString, html);
    QString failure;
    // The helper returns a bool and a text instead of checking by itself, so the check is made
    // here and ends this test on a failure.
    QVERIFY2(
        cleansToAFixedPoint(SmtHtmlSanitizer(static_cast<SmtHtmlSanitizer::Markup>(markup)), html, &failure),
        qPrintable(failure));
}

// The same over fragments made at random from the pieces of hostile
// markup, with a fixed seed so that every run tries the same ones.
void TestRichText::cleanFragmentStaysAsItIsForAnyFragment()
{
    // One generator serves both modes in turn, so classic text gets other fragments than smart
    // text. Changing the number of fragments or the list of pieces changes which ones are tried.
    QRandomGenerator random(20240917);
    for (const SmtHtmlSanitizer::Markup markup : MARKUPS) {
        // One sanitizer cleans all the fragments of its mode, so anything it kept from one call to
        // the next would show up as a failure as well.
        const SmtHtmlSanitizer sanitizer(markup);
        for (int fragment = 0; fragment < 20000; ++fragment) {
            QString html;
            // The upper bound is excluded, so a fragment has 1 to 23 pieces, and the same piece
            // may occur several times.
            const int pieces = random.bounded(1, 24);
            for (int piece = 0; piece < pieces; ++piece)
                html += FRAGMENT_PIECES.at(random.bounded(FRAGMENT_PIECES.size()));
            QString failure;
            // Stops at the first failure. The message holds the whole fragment, which can be
            // copied into the table of cleanFragmentStaysAsItIs to keep it as a named case.
            QVERIFY2(cleansToAFixedPoint(sanitizer, html, &failure), qPrintable(failure));
        }
    }
}

void TestRichText::linksAskTheCallback()
{
    const QString html = QStringLiteral("<p><a data-link=\"0\">x</a> <a data-link=\"1\">y</a></p>");
    // The callback returns the attributes for a link index. For 0 it gives an href, whose trailing
    // blank does not reach the output. For 1 it gives an empty string, which drops the link and
    // leaves its text y.
    const QString written = SmtHtmlSanitizer().write(
        html, [](int index) { return index == 0 ? QStringLiteral("href=\"p.html\" ") : QString(); });
    QCOMPARE(written, QStringLiteral("<p><a href=\"p.html\">x</a> y</p>"));
}

void TestRichText::storedTextReadsBack()
{
    SmtTextContainerData text;
    SmtTextBlockData block;
    // The method returns a reference to the entry for the language, so the calls below that ask
    // for "fr" again add to this same entry.
    block.getForceLangDatas(QStringLiteral("fr"))
        .setHtml(QStringLiteral("<p>a <a data-link=\"0\">b</a></p>"), {QByteArray("<EntityLink/>")});
    const QDateTime translated(QDate(2026, 3, 4), QTime(5, 6, 7));
    block.getForceLangDatas(QStringLiteral("fr")).setMd5_TranslationSource(QStringLiteral("ebc58ab2"));
    block.getForceLangDatas(QStringLiteral("fr")).setDateAutoTranslation(translated);
    block.datas().setOptions(SmtMultiLangTextItem::OPTION_HTML);
    SmtStyleText style;
    style.setFontSize(21);
    block.styleWrapper().setLocalStyle(style);
    // The block is completed before it is handed over. Later changes go through the reference that
    // the container's block method returns.
    text.appendBlock(block);
    text.setReadMore(true);
    text.paragraphStyleWrapper().paragraphStyle().setVerticalAlign(SmtParagraphStyle::VAlign::Middle);

    SmtTextContainerData read;
    QVERIFY(read.fromString(text.toString()));
    // Equal strings show that reading and writing agree, but not that all was written: a field
    // missing from toString would be absent on both sides. The checks below therefore look at each
    // value that was set.
    QCOMPARE(read.toString(), text.toString());
    QCOMPARE(read.blockCount(), 1);
    SmtTextTranslatableItem &item = read.block(0).getForceLangDatas(QStringLiteral("fr"));
    QCOMPARE(item.html(), QStringLiteral("<p>a <a data-link=\"0\">b</a></p>"));
    QCOMPARE(item.toPlainText(), QStringLiteral("a b"));
    QCOMPARE(item.linkDatas(), QList<QByteArray>{QByteArray("<EntityLink/>")});
    QCOMPARE(item.md5_TranslationSource(), QStringLiteral("ebc58ab2"));
    QCOMPARE(item.dateAutoTranslation(), translated);
    QCOMPARE(read.block(0).datas().options(), int(SmtMultiLangTextItem::OPTION_HTML));
    // The size was set without naming a screen, so asking for any one of them, here 960, gives 21.
    QCOMPARE(read.block(0).styleWrapper().localStyle().fontSize(QStringLiteral("960")), 21);
    QVERIFY(read.isReadMore());
    // Middle reads as 1, the same number that the "middle" row of localStylesAndAlignment_data
    // uses.
    QCOMPARE(read.paragraphStyleWrapper().paragraphStyle().currentVaLignNoResponsive(), 1);
}

namespace {

// Two English blocks reading "one" and "two". Several tests have these texts in their expected
// output, so a change here has to be made there too.
SmtTextContainerData twoBlocks()
{
    SmtTextContainerData text;
    for (const QString &content : {QStringLiteral("<p>one</p>"), QStringLiteral("<p>two</p>")}) {
        SmtTextBlockData block;
        block.getForceLangDatas(QStringLiteral("en")).setHtml(content);
        text.appendBlock(block);
    }
    return text;
}

} // namespace

void TestRichText::bodyHasOneElementPerBlock()
{
    SmtTextContainerData text = twoBlocks();
    // No style container is set in the context. The class name is derived from the id alone, so
    // the style need not be known for the body to be written.
    text.block(1).styleWrapper().setSharedStyle(QStringLiteral("abc"));
    SmtContext context;
    context.textContainer = &text;
    context.langCode = QStringLiteral("en");
    // The number becomes part of the class names, which keeps the texts of a page apart: with 3
    // the wrapper is trvo-smt-3, and the local style of the first block is l3-0.
    SmtHTMLGeneration generation(context, 3);
    QString body;
    // The output has to be set before generating, because the method returns nothing and writes
    // into this string.
    generation.setOutput(&body);
    generation.generateHtmlBody();
    // The first block has a local style and gets a class made of the text number and its index.
    // The second uses the shared style, whose class has neither, so that several texts can use one
    // rule.
    QCOMPARE(body, QStringLiteral("<div class='trvo-smt-txt-wrap trvo-smt-3'>"
                                  "<div class='trvo-smt-blk trvo-smt-l3-0'><p>one</p></div>"
                                  "<div class='trvo-smt-blk trvo-smt-s-abc'><p>two</p></div></div>"));
    QCOMPARE(generation.mainFirstPlainText(), QStringLiteral("one"));
}

void TestRichText::blinkingBlockOnlyInTheEditor()
{
    SmtTextContainerData text = twoBlocks();
    SmtContext context;
    context.textContainer = &text;
    context.langCode = QStringLiteral("en");
    // The same text is generated for a page and for the internal browser. The blinking block is
    // requested both times, so the internal setting alone decides whether the class appears.
    for (const bool internal : {false, true}) {
        SmtHTMLGeneration generation(context, 1);
        generation.setIsInInternalBrowser(internal);
        generation.setBlinkingBlock(1);
        QString body;
        generation.setOutput(&body);
        generation.generateHtmlBody();
        QCOMPARE(body.contains(QLatin1String("trvo-smt-l1-1 trvo-smt-blink")), internal);
    }
}

void TestRichText::localStylesAndAlignment_data()
{
    // The numbers are cast to VAlign in the test. 0 is the top, for which no align-self is
    // written, so the rule ends after the margin.
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<QString>("wrapRule");
    QTest::newRow("top") << 0 << QStringLiteral(".trvo-smt-2{text-align:center;margin:10px;}");
    QTest::newRow("middle") << 1
                            << QStringLiteral(
                                   ".trvo-smt-2{text-align:center;margin:10px;align-self:center;}");
    QTest::newRow("bottom") << 2
                            << QStringLiteral(
                                   ".trvo-smt-2{text-align:center;margin:10px;align-self:flex-end;}");
}

void TestRichText::localStylesAndAlignment()
{
    QFETCH(int, vAlign);
    QFETCH(QString, wrapRule);
    SmtTextContainerData text = twoBlocks();
    SmtStyleText style;
    style.setFontFamily(QStringLiteral("Open Sans"));
    style.setBold(true);
    style.setColor(QStringLiteral("#ff0000"));
    text.block(0).styleWrapper().setLocalStyle(style);
    // Both values contain characters that would end the declaration or the rule. The expected CSS
    // for the second block leaves these two declarations out and keeps the others, bold included,
    // which is still set from above. The first block keeps Open Sans, so setLocalStyle has stored
    // a copy.
    style.setFontFamily(QStringLiteral("x';}body{display:none"));
    style.setColor(QStringLiteral("red;}"));
    text.block(1).styleWrapper().setLocalStyle(style);
    SmtParagraphStyle &paragraph = text.paragraphStyleWrapper().paragraphStyle();
    paragraph.setAlign(SmtParagraphStyle::Align::Center);
    paragraph.setVerticalAlign(static_cast<SmtParagraphStyle::VAlign>(vAlign));
    SmtContext context;
    context.textContainer = &text;
    SmtHTMLGeneration generation(context, 2);
    QString css;
    generation.setOutput(&css);
    generation.generateLocalStyles();
    // The size was never set, so both rules show the default of 16px. The wrapper's rule comes
    // first, followed by one rule per block in block order.
    QCOMPARE(css, wrapRule + QStringLiteral(
                                 "\n.trvo-smt-l2-0{font-family:'Open Sans';font-size:16px;font-weight:bold;"
                                 "font-style:normal;color:#ff0000;}\n"
                                 ".trvo-smt-l2-1{font-size:16px;font-weight:bold;font-style:normal;}\n"));
}

namespace {

// The widths, kept as strings, for which a size can be set separately. The table calls 320 the
// phone and 960 the desktop.
const QStringList WORK_SCREENS{QStringLiteral("320"), QStringLiteral("960")};

// A style 32 px high on every screen.
SmtStyleText style32()
{
    SmtStyleText style;
    style.setFontSize(32);
    return style;
}

} // namespace

void TestRichText::styleSizeOnEachScreen_data()
{
    QTest::addColumn<StyleMaker>("make");
    QTest::addColumn<int>("phone");
    QTest::addColumn<int>("desktop");
    // A wide screen that was not a work screen when the size was set.
    QTest::addColumn<int>("wide");
    // Tells whether the style has left the state of one size for every screen, which also decides
    // where its CSS rule carries the size.
    QTest::addColumn<bool>("perScreen");
    QTest::newRow("one size for every screen") << StyleMaker(style32) << 32 << 32 << 32 << false;
    // Setting one screen splits the size: 320 gets 24, and 960 receives the former 32. The 1440
    // screen is not in the list and follows the desktop, so it reads 32.
    QTest::newRow("set on the phone: the desktop keeps its size") << StyleMaker([] {
        SmtStyleText style = style32();
        style.setScreenFontSize(24, QStringLiteral("320"), WORK_SCREENS);
        return style;
    }) << 24 << 32 << 32 << true;
    // The mirror case: the phone receives the former 32. The wide screen has no size of its own
    // and takes the 48 of the desktop.
    QTest::newRow("set on the desktop: the phone keeps its size") << StyleMaker([] {
        SmtStyleText style = style32();
        style.setScreenFontSize(48, QStringLiteral("960"), WORK_SCREENS);
        return style;
    }) << 32 << 48 << 48 << true;
    QTest::newRow("set on each screen: each keeps its own") << StyleMaker([] {
        SmtStyleText style = style32();
        style.setScreenFontSize(40, QStringLiteral("960"), WORK_SCREENS);
        style.setScreenFontSize(12, QStringLiteral("320"), WORK_SCREENS);
        return style;
    }) << 12 << 40 << 40 << true;
    // An empty screen name means all of them. It replaces the sizes per screen by a single one, so
    // the 24 of the phone is gone and the style counts as not split.
    QTest::newRow("set without a screen: one size again") << StyleMaker([] {
        SmtStyleText style = style32();
        style.setScreenFontSize(24, QStringLiteral("320"), WORK_SCREENS);
        style.setScreenFontSize(20, QString(), WORK_SCREENS);
        return style;
    }) << 20 << 20 << 20 << false;
    // A size carried over to a screen up to eight times wider or narrower
    // lies within 1..1600 (the field's 6..200 scaled).
    QTest::newRow("sizes per screen beyond any carry-over: read within it") << StyleMaker([] {
        // The bounds follow from the size field: 6 / 8 is 0.75, rounded up to 1, and 200 * 8 is
        // 1600. The 0 therefore reads as 1 and the 5000 as 1600.
        SmtStyleText style = style32();
        style.setScreenFontSize(0, QStringLiteral("320"), WORK_SCREENS);
        style.setScreenFontSize(5000, QStringLiteral("960"), WORK_SCREENS);
        return style;
    }) << 1 << 1600 << 1600 << true;
    QTest::newRow("sizes per screen carried over beyond the size field: read unchanged") << StyleMaker([] {
        // The two ends of the range belong to it. Sizes outside the 6..200 of the field must not
        // be pulled back into it, or a size carried over would change when the text is read again.
        SmtStyleText style = style32();
        style.setScreenFontSize(1, QStringLiteral("320"), WORK_SCREENS);
        style.setScreenFontSize(1600, QStringLiteral("960"), WORK_SCREENS);
        return style;
    }) << 1 << 1600 << 1600 << true;
    QTest::newRow("stored before sizes per screen") << StyleMaker([] {
        // A lambda that returns a style cannot use QVERIFY, which returns without a value. A file
        // that does not read gives a warning, and the default size of 16 then fails against the 32
        // of the row.
        QFile stored(QFINDTESTDATA("../data/documents/smt_style_one_size.xml"));
        SmtStyleText style;
        if (!stored.open(QIODevice::ReadOnly) || !style.fromString(QString::fromUtf8(stored.readAll())))
            qWarning("the stored style does not read");
        return style;
    }) << 32 << 32 << 32 << false;
}

// The size of a style on each screen, as it reads back, and where its rules
// carry it: in the rule of the style when it is one for every screen, in the
// rules of each screen when it is kept per screen.
void TestRichText::styleSizeOnEachScreen()
{
    QFETCH(StyleMaker, make);
    QFETCH(int, phone);
    QFETCH(int, desktop);
    QFETCH(int, wide);
    QFETCH(bool, perScreen);
    SmtStyleText style;
    // The style goes through its stored form before anything is checked, so the sizes below are
    // those a reopened document would have.
    QVERIFY(style.fromString(make().toString()));
    QCOMPARE(style.fontSize(QStringLiteral("320")), phone);
    QCOMPARE(style.fontSize(QStringLiteral("960")), desktop);
    // This width is missing from WORK_SCREENS, so it shows which size a screen without an entry
    // falls back to.
    QCOMPARE(style.fontSize(QStringLiteral("1440")), wide);
    QCOMPARE(style.isFontSizePerScreen(), perScreen);
    const QString declarations = style.cssDeclarations();
    // A size per screen must stay out of the common declarations, where one value would apply to
    // every screen.
    QCOMPARE(declarations.contains(QStringLiteral("font-size:")), !perScreen);
    if (!perScreen)
        QVERIFY2(declarations.contains(QStringLiteral("font-size:%1px;").arg(desktop)),
                 qPrintable(declarations));

    SmtStyleContainer shared;
    shared.setStyles({style});
    SmtTextContainerData text = twoBlocks();
    text.block(0).styleWrapper().setLocalStyle(style);
    // The same style serves as the local style of the first block and as the shared style of the
    // second, so one text covers both ways a size can reach the rules.
    text.block(1).styleWrapper().setSharedStyle(style.getUID());
    SmtContext context;
    context.textContainer = &text;
    context.styleContainer = &shared;
    SmtHTMLGeneration generation(context, 5);
    const QStringList sized = generation.textScreenSizedStyles().keys();
    // sharedStyleClass gives the bare class name. The dot makes it the selector under which the
    // generation lists the style.
    const QString sharedSelector = QLatin1Char('.') + SmtStyleMgr::sharedStyleClass(style.getUID());
    QCOMPARE(sized,
             perScreen ? QStringList({QStringLiteral(".trvo-smt-l5-0"), sharedSelector}) : QStringList());
    // The global list holds the shared style alone, as a local one belongs to its text. With a
    // single size both lists are empty, because the plain rule already carries it.
    QCOMPARE(generation.globalScreenSizedStyles().keys(),
             perScreen ? QStringList({sharedSelector}) : QStringList());
    if (perScreen)
        QCOMPARE(generation.textScreenSizedStyles().value(sharedSelector).fontSize(QStringLiteral("320")),
                 phone);
}

void TestRichText::previewsOnePerLocalStyleAndPerSharedStyle()
{
    SmtStyleContainer styles;
    SmtStyleText shared;
    shared.setLabel(QStringLiteral("Title"));
    styles.setStyles({shared});
    SmtTextContainerData text = twoBlocks();
    text.appendBlock(text.block(0));
    text.appendBlock(text.block(0));
    // The third and fourth blocks use the same shared style, the first two keep a local one each.
    // Four blocks thus give three previews: one per local style and one for the shared style.
    text.block(2).styleWrapper().setSharedStyle(shared.getUID());
    text.block(3).styleWrapper().setSharedStyle(shared.getUID());
    SmtContext context;
    context.styleContainer = &styles;
    context.langCode = QStringLiteral("en");
    // The text is asked directly, so the context needs no textContainer here. It supplies the
    // shared styles and the language of the samples.
    const QList<SmtStylePreviewOptions> previews = text.previewInfos(context);
    QCOMPARE(previews.size(), 3);
    QVERIFY(!previews.at(0).computedStyle.isSharedStyle());
    QVERIFY(!previews.at(1).computedStyle.isSharedStyle());
    QVERIFY(previews.at(2).computedStyle.isSharedStyle());
    QCOMPARE(previews.at(2).computedStyle.style.label(), QStringLiteral("Title"));
    QCOMPARE(previews.at(1).sampleText, QStringLiteral("two"));
}

void TestRichText::fragmentsAsScriptArray()
{
    SmtTextContainerData text = twoBlocks();
    SmtContext context;
    context.textContainer = &text;
    context.langCode = QStringLiteral("en");
    // Angle brackets are written as Unicode escapes. The array can then stand inside a script
    // element, where a literal end tag in a text could end the script too early.
    QCOMPARE(
        SmtHTMLGeneration(context, 1).generateHtmlBodyToJavascript(),
        QStringLiteral("[\"\\u003cp\\u003eone\\u003c/p\\u003e\",\"\\u003cp\\u003etwo\\u003c/p\\u003e\"]"));
}

// The macro needs the class declaration, not the method bodies, so the two tests defined after it
// run like the others.
PLATFORM_TEST_MAIN(TestRichText)
void TestRichText::deportedStylesGrowEmptyAndReadBack()
{
    SmtDeportedBlockTextStyles styles;
    styles.forceBlockCreation(2);
    QCOMPARE(styles.count(), 2);
    // The argument is a minimum: asking for 1 when there are 2 keeps both, and with them any style
    // already set.
    styles.forceBlockCreation(1);
    QCOMPARE(styles.count(), 2);
    // Valid indexes go from 0 to the count minus one. Outside that range the result is null on
    // either side, so a caller has to test it before use.
    QVERIFY(!styles.styleWrapper(2));
    QVERIFY(!styles.styleWrapper(-1));
    SmtStyleText style;
    style.setFontFamily(QStringLiteral("Arial"));
    style.setColor(QStringLiteral("#ffffff"));
    styles.styleWrapper(1)->setLocalStyle(style);

    SmtDeportedBlockTextStyles read;
    QVERIFY(read.fromString(styles.toString()));
    QCOMPARE(read.toString(), styles.toString());
    QCOMPARE(read.count(), 2);
    // Block 0 was never given a style but is still stored, otherwise the Arial style would come
    // back at index 0.
    QCOMPARE(read.styleWrapper(1)->localStyle().fontFamily(), QStringLiteral("Arial"));
    QCOMPARE(read.styleWrapper(1)->localStyle().color(), QStringLiteral("#ffffff"));
    read.clear();
    QCOMPARE(read.count(), 0);
}

void TestRichText::deportedStylesDressEveryText()
{
    SmtDeportedBlockTextStyles styles;
    // These styles are kept outside the texts: block n of every text takes the style at index n,
    // so there must be as many as a text has blocks.
    styles.forceBlockCreation(2);
    SmtStyleText title;
    title.setFontFamily(QStringLiteral("Roboto"));
    title.setFontSize(20);
    styles.styleWrapper(0)->setLocalStyle(title);
    SmtStyleText description;
    description.setFontFamily(QStringLiteral("Arial"));
    description.setColor(QStringLiteral("#ffffff"));
    styles.styleWrapper(1)->setLocalStyle(description);
    SmtParagraphStyleWrapper paragraph;
    paragraph.paragraphStyle().setAlign(SmtParagraphStyle::Align::Right);
    SmtWebfontContainer fonts;
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), {QStringLiteral("regular")}));
    // No style uses this font. It is there to show that webFontsUrls lists the fonts in use and
    // not the whole container.
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Lobster"), {QStringLiteral("regular")}));

    SmtTextContainerData first = twoBlocks();
    // A style of the block's own, which the styles kept outside must override. The expected body
    // has the class l4-1 for this block and no trace of "abc".
    first.block(1).styleWrapper().setSharedStyle(QStringLiteral("abc"));
    SmtTextContainerData second = twoBlocks();
    SmtContext context;
    context.langCode = QStringLiteral("en");
    context.webfontContainer = &fonts;
    context.deportedBlockStyles = &styles;
    context.deportedParagraphStyle = &paragraph;
    SmtHTMLGeneration generation(context, 4);
    for (SmtTextContainerData *caption : {&first, &second}) {
        // The context is changed after the generation was built from it, and the next body already
        // follows, so one generation can serve all the captions.
        context.textContainer = caption;
        QString body;
        generation.setOutput(&body);
        generation.generateHtmlBody();
        // Both captions give the same body, including the class names with the number 4, and so
        // can share a single set of rules.
        QCOMPARE(body, QStringLiteral("<div class='trvo-smt-txt-wrap trvo-smt-4'>"
                                      "<div class='trvo-smt-blk trvo-smt-l4-0'><p>one</p></div>"
                                      "<div class='trvo-smt-blk trvo-smt-l4-1'><p>two</p></div></div>"));
    }
    // Written once for every text, with none of them current.
    context.textContainer = nullptr;
    QString css;
    generation.setOutput(&css);
    generation.generateLocalStyles();
    // What a style leaves open is filled with defaults: the title gets the colour #000000 and the
    // description the size 16px. The wrapper's alignment comes from the paragraph style kept
    // outside the texts.
    QCOMPARE(css, QStringLiteral(".trvo-smt-4{text-align:right;margin:10px;}\n"
                                 ".trvo-smt-l4-0{font-family:'Roboto';font-size:20px;font-weight:normal;"
                                 "font-style:normal;color:#000000;}\n"
                                 ".trvo-smt-l4-1{font-family:'Arial';font-size:16px;font-weight:normal;"
                                 "font-style:normal;color:#ffffff;}\n"));
    // Roboto is both used and in the container. Lobster is in the container but unused, and Arial
    // is used but not in the container, so neither gives an address.
    QCOMPARE(generation.webFontsUrls(),
             QStringList{QStringLiteral("https://fonts.googleapis.com/css?family=Roboto:regular")});
}

#include "tst_richtext.moc"
