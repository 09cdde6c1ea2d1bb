/*
 * Drives the editor's page script inside a bare web page and reads the outcome back from the DOM.
 * Apart from the check of the installed files, a test loads the HTML that editorPage() builds
 * around componentHtml(), then calls modifyComps or zqInjectShape as JavaScript text and looks at
 * elements, computed styles and the call's return value. init() gives each test or data row a new
 * page, and load() has to come before a script call, since it brings in the functions. cleanup()
 * fails a test whose page wrote to the console, so a reported script error counts even where no
 * check looks for it.
 */
#include "ApplicationUtils.h"
#include "EditorPageSkeleton.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebFrame>
#include <QWebPage>

namespace {

// The two ways an entry names the component. Only the first is a class on an element; "item_abc"
// occurs in the HTML just as the tail of "comp_item_abc" and "compVis_item_abc".
const QString COMPONENT_ID = QStringLiteral("comp_item_abc");
const QString COMPONENT_CLASS = QStringLiteral("item_abc");

// The HTML a component writes: its id class inside its visibility wrapper.
QString componentHtml(const QString &inner)
{
    return QStringLiteral("<div class=\"compVis_item_abc\"><div class='comp_item_abc'>%1</div></div>")
        .arg(inner);
}

QJsonObject entry(const QString &selector, const QString &css, const QString &componentCss,
                  const QString &html, const QString &links)
{
    // All five keys are written each time, an unused one as empty text. Empty does not mean the
    // same for each: an empty "html" keeps the present elements, while an empty "gfont_links"
    // removes the font links.
    QJsonObject object;
    object.insert(QStringLiteral("cl_selector"), selector);
    object.insert(QStringLiteral("css"), css);
    object.insert(QStringLiteral("comp_media_css"), componentCss);
    object.insert(QStringLiteral("html"), html);
    object.insert(QStringLiteral("gfont_links"), links);
    return object;
}

// A page that keeps what its scripts report: an uncaught error shows here.
class RecordingPage : public QWebPage
{
public:
    QStringList messages;

protected:
    void javaScriptConsoleMessage(const QString &message, int line, const QString &source) override
    {
        messages << QStringLiteral("%1:%2: %3").arg(source, QString::number(line), message);
    }
};

} // namespace

// Each _data slot feeds rows to the slot it is named after, and QtTest runs init() and cleanup()
// around each row, so a row never sees a page that another row changed.
class TestEditorPageScript : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stagedFiles_data();
    void stagedFiles();
    void skeletonLoadsEveryResource_data();
    void skeletonLoadsEveryResource();
    void fullRefreshReplacesCssAndHtml();
    void stylesOnlyKeepsTheHtml();
    void fontLinks_data();
    void fontLinks();
    void fontLinksApplyTheirStyleSheets();
    void styleReloadFindsTheComponentByItsClass();
    void unknownSelectorsChangeNothing_data();
    void unknownSelectorsChangeNothing();
    void successiveHtml_data();
    void successiveHtml();
    void scriptsInTheHtmlDoNotRun();
    void badArguments_data();
    void badArguments();
    void shapesReplaceTheFormerOnes_data();
    void shapesReplaceTheFormerOnes();
    void shapesKeepOnlyTheirStyle();

private:
    void load(const EditorPageParts &parts);
    QVariant run(const QString &script);
    QVariant modifyComps(const QJsonArray &entries);
    QVariant injectShape(const QString &selector, const QString &shapes);
    QString computed(const QString &selector, const QString &property);

    std::unique_ptr<RecordingPage> mPage;
    // Holds the style sheet of the font link test. As a member it lasts as long as the test
    // object, so the file is still there while the page fetches it; the folder is deleted with the
    // object.
    QTemporaryDir mFonts;
};

void TestEditorPageScript::init()
{
    mPage = std::make_unique<RecordingPage>();
    mPage->setViewportSize(QSize(800, 600));
}

void TestEditorPageScript::cleanup()
{
    if (mPage)
        QVERIFY2(mPage->messages.isEmpty(), qPrintable(mPage->messages.join(QLatin1Char('\n'))));
    mPage.reset();
}

void TestEditorPageScript::load(const EditorPageParts &parts)
{
    // The spy is set up before setHtml() because a load can end within that call. The count is
    // looked at first: waiting for a signal that has already come would run into the timeout.
    QSignalSpy finished(mPage.get(), &QWebPage::loadFinished);
    mPage->mainFrame()->setHtml(editorPage(ApplicationUtils::pathDatas(), parts), QUrl());
    QVERIFY(finished.count() > 0 || finished.wait(TEST_WAIT_MS));
    // A failed check returns from load() alone: the test is marked as failed, but its function
    // carries on.
    QCOMPARE(finished.first().first().toBool(), true);
}

QVariant TestEditorPageScript::run(const QString &script)
{
    return mPage->mainFrame()->evaluateJavaScript(script);
}

// Called as the editor calls it: the array as indented JSON text.
QVariant TestEditorPageScript::modifyComps(const QJsonArray &entries)
{
    // JSON text also works as a JavaScript expression, so it can stand as the argument without a
    // parse step. The variant returned is the call's own result: true when applied, false when
    // refused.
    const QString json = QString::fromUtf8(QJsonDocument(entries).toJson());
    return run(QStringLiteral("modifyComps(") + json + QStringLiteral(")"));
}

// Called as the editor calls it: one entry, as indented JSON text.
QVariant TestEditorPageScript::injectShape(const QString &selector, const QString &shapes)
{
    QJsonObject object;
    object.insert(QStringLiteral("cl_selector"), selector);
    object.insert(QStringLiteral("shape_html"), shapes);
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray{object}).toJson());
    return run(QStringLiteral("zqInjectShape(") + json + QStringLiteral(")"));
}

QString TestEditorPageScript::computed(const QString &selector, const QString &property)
{
    // Reads the first match. The word 'missing' is no value of the properties asked for, so an
    // absent element can't pass for a style. The selector sits between single quotes and must not
    // contain one.
    return run(QStringLiteral("(function(){var e=document.querySelector('%1');"
                              "return e?getComputedStyle(e).getPropertyValue('%2'):'missing';})()")
                   .arg(selector, property))
        .toString();
}

void TestEditorPageScript::stagedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("content");
    auto row = [](const char *path, const char *content) {
        QTest::newRow(path) << QString::fromLatin1(path) << QString::fromLatin1(content);
    };
    row("editor/zq_readonly_injection_v1.js", "window.modifyComps");
    row("www/trvo_res/standard/css/normalize.css", "normalize.css v8.0.1");
    row("www/trvo_res/standard/css/normalize.css-LICENSE.md", "MIT License");
    row("www/trvo_res/standard/css/trvo-menu.css", ".trvo-menu-frame");
    row("www/trvo_res/standard/css/trvo-common.css", ".trVoInternalEditorMarker");
    row("www/trvo_res/libs/animate/animate.min.css", "heartBeat");
    row("www/trvo_res/libs/animate/animate.css-LICENSE", "MIT License");
    row("www/trvo_res/libs/animate/wow.min.js", "WOW");
    row("www/trvo_res/libs/animate/wow.js-LICENSE", "MIT License");
    row("www/trvo_res/standard/multimedia/trvo-multimedia.css", ".trvo-audio");
    row("www/trvo_res/standard/multimedia/trvo-multimedia.js", "TrvoPlyrAudio");
}

void TestEditorPageScript::stagedFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, content);
    QFile file(ApplicationUtils::pathDatas() + path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(content));
}

// Each row shows one file of the page at work, in the page of a component
// that needs every optional set: a probe element takes a style of that style
// sheet, or a script defines what the page relies on. The animation set,
// which no page is written with, is shown at work by the scene's views.
void TestEditorPageScript::skeletonLoadsEveryResource_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *probe, const char *expression, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(probe) << QString::fromLatin1(expression)
                            << QString::fromLatin1(expected);
    };
    // The expected styles differ from the browser's defaults: position starts as static and a list
    // is displayed as block, so "relative", "absolute" and "none" must come from a sheet. Probes
    // quote their attributes with single quotes because they are pasted into a double-quoted
    // script string.
    row("normalize.css", "<sub>1</sub>", "getComputedStyle(e).position", "relative");
    row("trvo-menu.css", "<ul class='trvo-menu-frame'></ul>", "getComputedStyle(e).display", "none");
    row("trvo-common.css", "<div class='inner-box'></div>", "getComputedStyle(e).position", "absolute");
    row("trvo-multimedia.css", "<div class='trvo-carousel'></div>", "getComputedStyle(e).position",
        "relative");
    row("editor script", "<p></p>", "typeof modifyComps", "function");
    row("trvo-multimedia.js", "<p></p>", "typeof TrvoPlyrAudio.init", "function");
    row("body of the skeleton", "<p></p>", "document.body.className", "trVoInternalEditorMarker");
}

void TestEditorPageScript::skeletonLoadsEveryResource()
{
    QFETCH(QString, probe);
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    load({QString(), QString(), {}, componentHtml(QStringLiteral("x")), true, true});
    // In the expression, e is the first child of a temporary div. It has to be evaluated between
    // the append and the removal, as an element outside the document has no computed style.
    const QString script =
        QStringLiteral("(function(){var d=document.createElement('div');d.innerHTML=\"%1\";"
                       "document.body.appendChild(d);var e=d.firstChild;var r=%2;"
                       "document.body.removeChild(d);return r;})()")
            .arg(probe, expression);
    QCOMPARE(run(script).toString(), expected);
}

void TestEditorPageScript::fullRefreshReplacesCssAndHtml()
{
    load({QStringLiteral(".trvoText p { color: rgb(1, 2, 3); }"),
          QStringLiteral(".comp_item_abc { position: absolute; width: 50px; }"),
          {},
          componentHtml(QStringLiteral("<p class='trvoText old'>old</p>"))});
    QCOMPARE(computed(QStringLiteral(".comp_item_abc"), QStringLiteral("width")), QStringLiteral("50px"));

    const QString newHtml =
        componentHtml(QStringLiteral("<div class='trvoText'> <p class='fresh'>new</p> </div>"));
    const QVariant result = modifyComps(
        QJsonArray{entry(COMPONENT_ID, QStringLiteral(".trvoText p { color: rgb(4, 5, 6); }"),
                         QStringLiteral(".comp_item_abc { position: absolute; width: 123px; height: 45px; }"),
                         newHtml, QString())});

    QCOMPARE(result, QVariant(true));
    QCOMPARE(computed(QStringLiteral(".comp_item_abc"), QStringLiteral("width")), QStringLiteral("123px"));
    QCOMPARE(computed(QStringLiteral(".comp_item_abc"), QStringLiteral("height")), QStringLiteral("45px"));
    QCOMPARE(computed(QStringLiteral(".fresh"), QStringLiteral("color")), QStringLiteral("rgb(4, 5, 6)"));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.old').length")).toInt(), 0);
    // The new HTML brings its own wrapper; were just the inner element swapped, there would be
    // two.
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.compVis_item_abc').length")).toInt(), 1);
    // The skeleton writes this block with a line break at each end; the exact text without them
    // shows that the whole content was replaced, not added to.
    QCOMPARE(
        run(QStringLiteral("document.getElementById('zqBlockComponentDynamicCss').textContent")).toString(),
        QStringLiteral(".comp_item_abc { position: absolute; width: 123px; height: 45px; }"));
    // The new HTML takes the old one's place, ahead of the skeleton's scripts, and is not appended
    // at the end of the body.
    QCOMPARE(run(QStringLiteral("document.body.firstElementChild.className")).toString(),
             QStringLiteral("compVis_item_abc"));
}

void TestEditorPageScript::stylesOnlyKeepsTheHtml()
{
    load({QString(),
          QStringLiteral(".comp_item_abc { position: absolute; width: 50px; }"),
          {},
          componentHtml(QStringLiteral("<p class='kept'>kept</p>"))});
    // A property set on the DOM node is no part of its markup. It survives only if the very same
    // node stays, so reading 7 below rules out a paragraph rebuilt from equal HTML.
    run(QStringLiteral("document.querySelector('.kept').trvoTestMark = 7;"));

    const QVariant result = modifyComps(QJsonArray{
        entry(COMPONENT_ID, QStringLiteral(".kept { color: rgb(9, 8, 7); }"),
              QStringLiteral(".comp_item_abc { position: absolute; width: 80px; }"), QString(), QString())});

    QCOMPARE(result, QVariant(true));
    QCOMPARE(run(QStringLiteral("document.querySelector('.kept').trvoTestMark")).toInt(), 7);
    QCOMPARE(computed(QStringLiteral(".comp_item_abc"), QStringLiteral("width")), QStringLiteral("80px"));
    QCOMPARE(computed(QStringLiteral(".kept"), QStringLiteral("color")), QStringLiteral("rgb(9, 8, 7)"));
}

void TestEditorPageScript::fontLinks_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("after");
    const QString a = QStringLiteral("file:///fonts/a.css");
    const QString b = QStringLiteral("file:///fonts/b.css");
    const QString c = QStringLiteral("file:///fonts/c.css");
    // The sent text joins the addresses with ";". In the second row, links a and b followed by
    // "c;a" must end as zqCssLink0 for c and zqCssLink1 for a.
    QTest::newRow("links added to a page without any") << QStringList() << a + ";" + b << QStringList{a, b};
    QTest::newRow("links replaced in order") << QStringList{a, b} << c + ";" + a << QStringList{c, a};
    QTest::newRow("fewer links remove the last ones") << QStringList{a, b, c} << b << QStringList{b};
    QTest::newRow("an empty text removes every link") << QStringList{a, b} << QString() << QStringList();
}

void TestEditorPageScript::fontLinks()
{
    QFETCH(QStringList, before);
    QFETCH(QString, sent);
    QFETCH(QStringList, after);
    load({QString(), QString(), before, componentHtml(QStringLiteral("x"))});

    QCOMPARE(modifyComps(QJsonArray{entry(COMPONENT_ID, QString(), QString(), QString(), sent)}),
             QVariant(true));

    // The links follow the component CSS block in the head, numbered in order.
    const QString listed =
        run(QStringLiteral(
                "(function(){var r=[];var n=document.getElementById('zqBlockComponentDynamicCss')"
                ".nextElementSibling;while(n&&n.tagName==='LINK'){r.push(n.id+'='+n.getAttribute('href'));"
                "n=n.nextElementSibling;}return r.join(' ');})()"))
            .toString();
    QStringList expected;
    for (int i = 0; i < after.size(); ++i)
        expected << QStringLiteral("zqCssLink%1=%2").arg(QString::number(i), after.at(i));
    QCOMPARE(listed, expected.join(QLatin1Char(' ')));
    // The walk above stops at the first element that is not a link, so this count over the whole
    // document finds leftovers placed elsewhere.
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('link[id^=zqCssLink]').length")).toInt(),
             after.size());
}

void TestEditorPageScript::fontLinksApplyTheirStyleSheets()
{
    QVERIFY(mFonts.isValid());
    const QString path = mFonts.filePath(QStringLiteral("font.css"));
    QFile sheet(path);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    // The width needs the solid style beside it: without a border style the computed width is 0px.
    sheet.write(".comp_item_abc { border-top: 7px solid black; }");
    sheet.close();
    load({QString(), QString(), {}, componentHtml(QStringLiteral("x"))});

    const QString url = QUrl::fromLocalFile(path).toString();
    QCOMPARE(modifyComps(QJsonArray{entry(COMPONENT_ID, QString(), QString(), QString(), url)}),
             QVariant(true));

    // The link is in place when modifyComps returns, but its sheet is fetched afterwards, so the
    // style is polled until it shows or the time is up.
    QTRY_COMPARE_WITH_TIMEOUT(computed(QStringLiteral(".comp_item_abc"), QStringLiteral("border-top-width")),
                              QStringLiteral("7px"), TEST_WAIT_MS);
}

void TestEditorPageScript::styleReloadFindsTheComponentByItsClass()
{
    load({QStringLiteral(".trvoText { color: rgb(1, 1, 1); }"),
          QString(),
          {},
          componentHtml(QStringLiteral("<p class='trvoText'>t</p>"))});

    // No element has "item_abc" as a whole class, so the script has to get from it to the element
    // of class "comp_item_abc". The empty HTML leaves the paragraph in place, hence the single
    // match at the end.
    const QVariant result = modifyComps(
        QJsonArray{entry(COMPONENT_CLASS, QStringLiteral(".trvoText { color: rgb(2, 2, 2); }"),
                         QStringLiteral(".comp_item_abc { width: 66px; }"), QString(), QString())});

    QCOMPARE(result, QVariant(true));
    QCOMPARE(computed(QStringLiteral(".trvoText"), QStringLiteral("color")), QStringLiteral("rgb(2, 2, 2)"));
    QCOMPARE(computed(QStringLiteral(".comp_item_abc"), QStringLiteral("width")), QStringLiteral("66px"));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.trvoText').length")).toInt(), 1);
}

void TestEditorPageScript::unknownSelectorsChangeNothing_data()
{
    QTest::addColumn<QString>("selector");
    QTest::newRow("id class of another component") << QStringLiteral("comp_item_other");
    QTest::newRow("class name of another component") << QStringLiteral("item_other");
    QTest::newRow("empty selector") << QString();
    // Rules out a search by part of a class name: "comp_item_ab" is the start of "comp_item_abc"
    // yet names no element.
    QTest::newRow("a prefix of the component's class") << QStringLiteral("comp_item_ab");
}

void TestEditorPageScript::unknownSelectorsChangeNothing()
{
    QFETCH(QString, selector);
    load({QStringLiteral(".a { color: red; }"),
          QStringLiteral(".b { color: blue; }"),
          {QStringLiteral("file:///fonts/a.css")},
          componentHtml(QStringLiteral("<p class='kept'>kept</p>"))});

    // The entry would leave traces if it were used: other colours, a paragraph "other", and,
    // through the empty links text, the loss of the one font link.
    const QVariant result = modifyComps(QJsonArray{
        entry(selector, QStringLiteral(".a { color: green; }"), QStringLiteral(".b { color: green; }"),
              componentHtml(QStringLiteral("<p class='other'></p>")), QString())});

    QCOMPARE(result, QVariant(false));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.kept').length")).toInt(), 1);
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.other').length")).toInt(), 0);
    QCOMPARE(run(QStringLiteral("document.getElementById('zqBlockDynamicCss').textContent")).toString(),
             QStringLiteral("\n.a { color: red; }\n"));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('link[id^=zqCssLink]').length")).toInt(), 1);
}

// The page shows only the last HTML, whatever shape the earlier ones had.
void TestEditorPageScript::successiveHtml_data()
{
    QTest::addColumn<QStringList>("htmls");
    const QString one = componentHtml(QStringLiteral("<p class='v1'></p>"));
    const QString two = componentHtml(QStringLiteral("<p class='v2'></p>"));
    const QString three = componentHtml(QStringLiteral("<p class='v3'></p>"));
    QTest::newRow("two replacements") << QStringList{two, three};
    // Three top-level nodes come from one HTML, the middle one being the component. The next call
    // has to remove all of them, or a "v2" element stays behind.
    QTest::newRow("several top-level nodes, then one") << QStringList{
        QStringLiteral("<style>.v2{color:red}</style>") + two + QStringLiteral("<p class='v2'></p>"), three};
    // After this HTML no element carries the id class, yet the same selector must still lead to
    // the place for the next call.
    QTest::newRow("an HTML without the id class is still replaced")
        << QStringList{QStringLiteral("<div class='v2'></div>"), three};
    // Text of blanks brings no element that could mark the place, and the component that follows
    // must still land first in the body.
    QTest::newRow("an HTML of blanks keeps the component's place")
        << QStringList{QStringLiteral("   "), three};
    QTest::newRow("same HTML again") << QStringList{one, one};
}

void TestEditorPageScript::successiveHtml()
{
    QFETCH(QStringList, htmls);
    load({QString(), QString(), {}, componentHtml(QStringLiteral("<p class='v0'></p>"))});

    for (const QString &html : qAsConst(htmls))
        QCOMPARE(modifyComps(QJsonArray{entry(COMPONENT_ID, QString(), QString(), html, QString())}),
                 QVariant(true));

    const QString last = htmls.last();
    for (const QString &version :
         {QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")}) {
        // The last HTML alone decides: after "two" and "three", one element of class v3 is
        // expected and none of v0, v1 or v2. Sending "one" twice must give one v1, not two.
        const int expected = last.contains(version) ? 1 : 0;
        QCOMPARE(run(QStringLiteral("document.querySelectorAll('.%1').length").arg(version)).toInt(),
                 expected);
    }
    // The component comes first in the body, the skeleton's scripts after it.
    QCOMPARE(run(QStringLiteral("document.body.firstElementChild.className")).toString(),
             QStringLiteral("compVis_item_abc"));
    QCOMPARE(run(QStringLiteral("document.body.querySelectorAll('script[src]').length")).toInt(), 1);
}

void TestEditorPageScript::scriptsInTheHtmlDoNotRun()
{
    load({QString(), QString(), {}, componentHtml(QStringLiteral("x"))});

    const QString html =
        componentHtml(QStringLiteral("<script>window.trvoInjected = 1;</script><p class='p'></p>"));
    QCOMPARE(modifyComps(QJsonArray{entry(COMPONENT_ID, QString(), QString(), html, QString())}),
             QVariant(true));

    // The paragraph beside the script proves that the HTML did arrive, so the undefined variable
    // means that the script stayed inert, not that the entry was dropped.
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.p').length")).toInt(), 1);
    QCOMPARE(run(QStringLiteral("typeof window.trvoInjected")).toString(), QStringLiteral("undefined"));
}

void TestEditorPageScript::badArguments_data()
{
    QTest::addColumn<QString>("argument");
    // Each text is pasted between the call's parentheses, so the empty one makes a call without an
    // argument.
    QTest::newRow("nothing") << QString();
    QTest::newRow("null") << QStringLiteral("null");
    QTest::newRow("an object") << QStringLiteral("{}");
    QTest::newRow("an entry without selector") << QStringLiteral("[{\"css\": \".a{}\"}]");
    QTest::newRow("a selector that is not text") << QStringLiteral("[{\"cl_selector\": 3}]");
    QTest::newRow("an entry that is not an object") << QStringLiteral("[null, 4]");
}

void TestEditorPageScript::badArguments()
{
    QFETCH(QString, argument);
    load({QString(), QString(), {}, componentHtml(QStringLiteral("<p class='kept'></p>"))});

    // Bad input has to come back as false: an exception would give an invalid variant instead.
    QCOMPARE(run(QStringLiteral("modifyComps(%1)").arg(argument)), QVariant(false));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.kept').length")).toInt(), 1);
}

namespace {

QString masks(int count, int width)
{
    // Stacks blocks of 10px height at the left edge: each floats left and clears the one before
    // it. masks(3, 40) is thus a column 40px wide and 30px high; a count of 0 gives an empty text.
    QString html;
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<div class='zqShapeMask' style='width:%1px;height:10px;float:left;clear:left;"
                               "overflow:hidden;'></div>")
                    .arg(width);
    return html;
}

} // namespace

void TestEditorPageScript::shapesReplaceTheFormerOnes_data()
{
    QTest::addColumn<QString>("text");
    // This text already has two elements of the shape class: the first holds three blocks, the
    // second none. The replacement must not leave the first one's blocks behind.
    QTest::newRow("text written with its shape element")
        << QStringLiteral("<div class='textShape_1024'>%1</div><div class='textShape_1024' "
                          "style='height:5px;'></div><p>words</p>")
               .arg(masks(3, 40));
    // The component's element is empty here, so there is no shape element to fill and the script
    // has to find a place for the blocks itself.
    QTest::newRow("empty text, without shape element") << QString();
}

// Two calls in a row leave the second call's blocks alone, before the text.
void TestEditorPageScript::shapesReplaceTheFormerOnes()
{
    QFETCH(QString, text);
    load({QString(), QString(), {}, componentHtml(text)});
    // Counts and widths differ in each set, so the result tells them apart: from the first row's 3
    // blocks of 40px, adding up would give 3 + 2 + 4 = 9, while replacing gives 4 of 70px.
    QCOMPARE(injectShape(COMPONENT_ID, masks(2, 60)), QVariant(true));
    QCOMPARE(injectShape(COMPONENT_ID, masks(4, 70)), QVariant(true));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.comp_item_abc .zqShapeMask').length")).toInt(),
             4);
    QCOMPARE(
        run(QStringLiteral("document.querySelector('.comp_item_abc .zqShapeMask').style.width")).toString(),
        QStringLiteral("70px"));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.comp_item_abc p').length")).toInt(),
             text.isEmpty() ? 0 : 1);
    // An unknown text is reported, and nothing changes.
    QCOMPARE(injectShape(QStringLiteral("comp_item_other"), masks(1, 10)), QVariant(false));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.zqShapeMask').length")).toInt(), 4);
}

// Scripts, handlers and other elements of the received HTML never reach the page.
void TestEditorPageScript::shapesKeepOnlyTheirStyle()
{
    load({QString(), QString(), {}, componentHtml(QStringLiteral("<p>words</p>"))});
    const int scripts = run(QStringLiteral("document.querySelectorAll('script').length")).toInt();
    // The image matters apart from the scripts: its error handler could run even where inserted
    // script elements stay inert. The second "zqShapeMask" is a paragraph, so of the two just the
    // div may count as a block.
    const QString hostile = QStringLiteral(
        "<script>window.trvoInjected = 1;</script><img src='x' onerror='window.trvoInjected = 2'>"
        "<div class='zqShapeMask' style='width:30px;height:10px;float:left;' onclick='x()' id='y'>"
        "<script>window.trvoInjected = 3;</script></div><p class='zqShapeMask'></p>");
    QCOMPARE(injectShape(COMPONENT_ID, hostile), QVariant(true));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('.comp_item_abc .zqShapeMask').length")).toInt(),
             1);
    // The exact markup shows what passes: a div with its class and style. The id, the click
    // handler and the nested script are gone.
    QCOMPARE(
        run(QStringLiteral("document.querySelector('.zqShapeMask').outerHTML")).toString(),
        QStringLiteral("<div class=\"zqShapeMask\" style=\"width:30px;height:10px;float:left;\"></div>"));
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('script').length")).toInt(), scripts);
    QCOMPARE(run(QStringLiteral("document.querySelectorAll('img').length")).toInt(), 0);
    QCOMPARE(run(QStringLiteral("typeof window.trvoInjected")).toString(), QStringLiteral("undefined"));
}

PLATFORM_TEST_MAIN(TestEditorPageScript)
#include "tst_editorpagescript.moc"
