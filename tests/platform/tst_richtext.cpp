#include "SmtContext.h"
#include "SmtHTMLGeneration.h"
#include "SmtHtmlSanitizer.h"
#include "SmtStyleContainer.h"
#include "SmtTextContainerData.h"
#include "TestMain.h"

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
    void linksAskTheCallback();
    void storedTextReadsBack();
    void bodyHasOneElementPerBlock();
    void blinkingBlockOnlyInTheEditor();
    void localStylesAndAlignment_data();
    void localStylesAndAlignment();
    void previewsOnePerLocalStyleAndPerSharedStyle();
    void fragmentsAsScriptArray();
};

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
    QTest::newRow("span keeps safe class names only")
        << QStringLiteral("<span class=\"ok 1bad other-2 a:b\" onclick=\"y\">a</span>")
        << QStringLiteral("<span class=\"ok other-2\">a</span>");
    QTest::newRow("unknown elements keep their text")
        << QStringLiteral("<div><b>a</b><img src=x onerror=y></div>") << QStringLiteral("a");
    QTest::newRow("link keeps only its index")
        << QStringLiteral("<a href=\"javascript:x\" data-link=\"2\">a</a>")
        << QStringLiteral("<a data-link=\"2\">a</a>");
    QTest::newRow("link without index keeps its text")
        << QStringLiteral("<a href=\"http://x\">a</a>") << QStringLiteral("a");
    QTest::newRow("unclosed elements are closed")
        << QStringLiteral("<ul><li><strong>a") << QStringLiteral("<ul><li><strong>a</strong></li></ul>");
    QTest::newRow("stray end tags are dropped") << QStringLiteral("a</em></p>b") << QStringLiteral("ab");
    QTest::newRow("comments and declarations go")
        << QStringLiteral("<!DOCTYPE html><!-- <p> -->a") << QStringLiteral("a");
    QTest::newRow("entities are written escaped") << QStringLiteral("a &amp; b &#60; &quot;c&quot; &nbsp;")
                                                  << QStringLiteral("a &amp; b &lt; &quot;c&quot; \u00a0");
    QTest::newRow("line breaks") << QStringLiteral("a<br>b<BR/>c") << QStringLiteral("a<br/>b<br/>c");
    QTest::newRow("headings and lists")
        << QStringLiteral("<h2>t</h2><ol><li>1</li></ol><u>u</u><s>s</s><em>e</em>")
        << QStringLiteral("<h2>t</h2><ol><li>1</li></ol><u>u</u><s>s</s><em>e</em>");
    QTest::newRow("a lone angle bracket is text") << QStringLiteral("1 < 2") << QStringLiteral("1 &lt; 2");
    QTest::newRow("link named by its index in href")
        << QStringLiteral("<p><a href=\"0\">a</a></p>") << QStringLiteral("<p><a data-link=\"0\">a</a></p>");
    QTest::newRow("link index in data-link wins over href")
        << QStringLiteral("<a href=\"3\" data-link=\"1\">a</a>")
        << QStringLiteral("<a data-link=\"1\">a</a>");
    QTest::newRow("href that is not an index is no link")
        << QStringLiteral("<a href=\"0x\">a</a><a href=\"-1\">b</a>") << QStringLiteral("ab");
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
    QTest::newRow("paragraphs end lines")
        << QStringLiteral("<p>a</p><p>b &amp; c</p>") << QStringLiteral("a\nb & c");
    QTest::newRow("breaks") << QStringLiteral("a<br/>b") << QStringLiteral("a\nb");
    QTest::newRow("scripts say nothing") << QStringLiteral("a<script>b</script>") << QStringLiteral("a");
}

void TestRichText::plainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(SmtHtmlSanitizer().plainText(html), plain);
}

void TestRichText::linksAskTheCallback()
{
    const QString html = QStringLiteral("<p><a data-link=\"0\">x</a> <a data-link=\"1\">y</a></p>");
    const QString written = SmtHtmlSanitizer().write(
        html, [](int index) { return index == 0 ? QStringLiteral("href=\"p.html\" ") : QString(); });
    QCOMPARE(written, QStringLiteral("<p><a href=\"p.html\">x</a> y</p>"));
}

void TestRichText::storedTextReadsBack()
{
    SmtTextContainerData text;
    SmtTextBlockData block;
    block.getForceLangDatas(QStringLiteral("fr"))
        .setHtml(QStringLiteral("<p>a <a data-link=\"0\">b</a></p>"), {QByteArray("<EntityLink/>")});
    SmtStyleText style;
    style.setFontSize(21);
    block.styleWrapper().setLocalStyle(style);
    text.appendBlock(block);
    text.setReadMore(true);
    text.paragraphStyleWrapper().paragraphStyle().setVerticalAlign(SmtParagraphStyle::VAlign::Middle);

    SmtTextContainerData read;
    QVERIFY(read.fromString(text.toString()));
    QCOMPARE(read.toString(), text.toString());
    QCOMPARE(read.blockCount(), 1);
    SmtTextTranslatableItem &item = read.block(0).getForceLangDatas(QStringLiteral("fr"));
    QCOMPARE(item.html(), QStringLiteral("<p>a <a data-link=\"0\">b</a></p>"));
    QCOMPARE(item.toPlainText(), QStringLiteral("a b"));
    QCOMPARE(item.linkDatas(), QList<QByteArray>{QByteArray("<EntityLink/>")});
    QCOMPARE(read.block(0).styleWrapper().localStyle().fontSize(), 21);
    QVERIFY(read.isReadMore());
    QCOMPARE(read.paragraphStyleWrapper().paragraphStyle().currentVaLignNoResponsive(), 1);
}

namespace {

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
    text.block(1).styleWrapper().setSharedStyle(QStringLiteral("abc"));
    SmtContext context;
    context.textContainer = &text;
    context.langCode = QStringLiteral("en");
    SmtHTMLGeneration generation(context, 3);
    QString body;
    generation.setOutput(&body);
    generation.generateHtmlBody();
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
    QCOMPARE(css, wrapRule + QStringLiteral(
                                 "\n.trvo-smt-l2-0{font-family:'Open Sans';font-size:16px;font-weight:bold;"
                                 "font-style:normal;color:#ff0000;}\n"
                                 ".trvo-smt-l2-1{font-size:16px;font-weight:bold;font-style:normal;}\n"));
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
    text.block(2).styleWrapper().setSharedStyle(shared.getUID());
    text.block(3).styleWrapper().setSharedStyle(shared.getUID());
    SmtContext context;
    context.styleContainer = &styles;
    context.langCode = QStringLiteral("en");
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
    QCOMPARE(
        SmtHTMLGeneration(context, 1).generateHtmlBodyToJavascript(),
        QStringLiteral("[\"\\u003cp\\u003eone\\u003c/p\\u003e\",\"\\u003cp\\u003etwo\\u003c/p\\u003e\"]"));
}

PLATFORM_TEST_MAIN(TestRichText)
#include "tst_richtext.moc"
