/*
 * Renders a project's home page with the cookie banner switched on and compares the banner's part
 * of the HTML with expected text. The common path is snippet(), which applies default settings and
 * French texts, then the change a test passes in, then renders and cuts out the part between the
 * two marker comments. One test compares that part line by line, joining fixed pieces with the
 * columns of its row; others search it for fragments that depend on the link or the texts. The
 * disabled case renders the page directly, because it has no snippet to cut out.
 */
#include "AppTestMain.h"
#include "ComponentItems/CookieBanner/CookieBannerSettings.h"
#include "LinkModel/EntityUrl_www.h"
#include "RenderedHome.h"

namespace {

using Change = std::function<void(CookieBannerSettings &, ProjectLocalizedMessages &)>;

// Makes the banner's link point to a web address. The type and the target are set together, so the
// link never says LINK_URL without an EntityUrl_www behind it. The target is created on the heap
// and handed over as a raw pointer; nothing here keeps or deletes it afterwards.
void setUrlLink(CookieBannerSettings &banner, const QString &address, bool newWindow)
{
    auto *url = new EntityUrl_www();
    url->setUrl(address);
    url->setOpenNewWindow(newWindow);
    banner.link().setType(LINK_URL);
    banner.link().setTarget(url);
}

// The banner's snippet of the home page rendered in the language, with
// French texts of the project's own.
QString snippet(const Change &change, int language = 0)
{
    // The change runs last in the setup, so a test can replace any default set before it, as the
    // escaping test does with the French warning text. The language is an index into the project's
    // languages: 0 gives the page that uses the French texts, 1 the English page.
    RenderedHome home(
        [&](Project *project) {
            CookieBannerSettings &banner = project->projectData().cookieBanner();
            banner.setEnabled(true);
            ProjectLocalizedMessages &texts = project->projectData().localizedMessages();
            texts.labelMainWarning().setPlainText("fr", "Nous utilisons des cookies");
            texts.labelButton().setPlainText("fr", "OK");
            texts.labelReadMore().setPlainText("fr", "Lire");
            change(banner, texts);
        },
        language);
    return home.htmlBetween(QStringLiteral("<!-- Cookie banner -->"),
                            QStringLiteral("<!-- End Cookie banner -->"));
}

// These lines open three things that TAIL closes with "})})": the settings object and the
// initialise call, then the load handler's body and the addEventListener call. A change in nesting
// has to be made in both lists.
const QStringList HEAD{"<!-- Cookie banner -->",
                       "<link rel=\"stylesheet\" type=\"text/css\" "
                       "href=\"../trvo_res/libs/cookieconsent/cookieconsent.min.css\" />",
                       "<script src=\"../trvo_res/standard/js/cookieconsent.js\"></script>",
                       "<script>",
                       "window.addEventListener(\"load\", function(){",
                       "window.cookieconsent.initialise({"};
// Stops after the brace that closes "button". The brace closing "palette" itself comes from the
// paletteEnd column, because without a link the showLink setting follows it on the same line.
const QStringList PALETTE{"\"palette\": {",
                          "  \"popup\": {",
                          "   \"background\": \"rgba(0,0,0,1)\",",
                          "   \"text\": \"rgba(255,255,255,1)\"",
                          "  },",
                          "  \"button\": {",
                          "   \"background\": \"rgba(241,214,0,1)\",",
                          "    \"text\": \"rgba(0,0,0,1)\"",
                          "  }"};
// The last, empty string stands for the line break after the end marker: splitting the text at
// line breaks leaves an empty piece behind it.
const QStringList TAIL{"})})", "</script>", "<!-- End Cookie banner -->", ""};
// The banner's markup of its "learn more" link to https://example.org/privacy
// in the same window: the attributes every link of a page gets, rather than
// the library's own markup, which always opens a new window.
const QString LINK_MARKUP =
    "\\u003ca aria-label=\\\"learn more about cookies\\\" role=button tabindex=\\\"0\\\" "
    "class=\\\"cc-link\\\" href=\\\"https://example.org/privacy\\\" \\u003e{{link}}\\u003c/a\\u003e";
// The link's markup appears twice, once inside the message and once alone, so a link option has to
// show up in both. This constant is built from LINK_MARKUP when the program starts and must stay
// below it, as constants of one source file are initialised from top to bottom. The double braces
// stay in the output as placeholders for the consent script.
const QString ELEMENTS =
    "   \"elements\": { \"messagelink\": "
    "\"\\u003cspan id=\\\"cookieconsent:desc\\\" class=\\\"cc-message\\\"\\u003e{{message}} " +
    LINK_MARKUP + "\\u003c/span\\u003e\", \"link\": \"" + LINK_MARKUP + "\" },";

} // namespace

// The cookie banner's snippet at the end of every generated page: the
// consent script of the site's own files and its settings, texts and link
// escaped for the markup the script writes them into and for the script.
class TestCookieBanner : public QObject
{
    Q_OBJECT

private slots:
    void snippetLineByLine_data();
    void snippetLineByLine();
    void aDisabledBannerWritesNothing();
    void emptyTextsAreTheSiteMessagesOfThePageLanguage();
    void textsAndLinkStayInsideTheirStrings();
    void theLinksOptionsReachItsMarkup_data();
    void theLinksOptionsReachItsMarkup();
};

void TestCookieBanner::snippetLineByLine_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QString>("paletteEnd");
    // Position 3 writes two settings, "top" and "static", while position 2 in the last row writes
    // "top" alone. With a link, the content line also gets the link text, address and target, the
    // elements line appears, and the palette ends without showLink.
    QTest::newRow("on top pushing the page down, classic, a link in the same window")
        << 3 << 2 << "https://example.org/privacy"
        << QStringList{"   \"position\": \"top\",", "   \"static\": true,", "   \"theme\": \"classic\","}
        << "   \"message\": \"Nous utilisons des cookies\",   \"dismiss\": \"OK\",   \"link\": \"Lire\","
           "   \"href\": \"https://example.org/privacy\",   \"target\": \"_self\",   }, "
        << QStringList{ELEMENTS} << "  },";
    // Position 1 and layout 1 write no setting at all, so the expected list is empty and the
    // content follows HEAD directly.
    QTest::newRow("at the bottom, block, no link")
        << 1 << 1 << "" << QStringList{}
        << "   \"message\": \"Nous utilisons des cookies\",   \"dismiss\": \"OK\",   }, " << QStringList{}
        << "  },   \"showLink\": false,";
    QTest::newRow("floating left, edgeless")
        << 4 << 3 << "" << QStringList{"   \"position\": \"bottom-left\",", "   \"theme\": \"edgeless\","}
        << "   \"message\": \"Nous utilisons des cookies\",   \"dismiss\": \"OK\",   }, " << QStringList{}
        << "  },   \"showLink\": false,";
    // Layout 9 matches none of the themes, so no theme line is written; position 5 still gives
    // "bottom-right".
    QTest::newRow("floating right, a stored position out of range has none")
        << 5 << 9 << "" << QStringList{"   \"position\": \"bottom-right\","}
        << "   \"message\": \"Nous utilisons des cookies\",   \"dismiss\": \"OK\",   }, " << QStringList{}
        << "  },   \"showLink\": false,";
    // The address is set on the link, yet the expected output is that of a banner with no link: no
    // link text, no href, no elements line, and showLink false.
    QTest::newRow("a script address is no link")
        << 2 << 1 << "javascript:alert(1)" << QStringList{"   \"position\": \"top\","}
        << "   \"message\": \"Nous utilisons des cookies\",   \"dismiss\": \"OK\",   }, " << QStringList{}
        << "  },   \"showLink\": false,";
}

void TestCookieBanner::snippetLineByLine()
{
    QFETCH(int, position);
    QFETCH(int, layout);
    QFETCH(QString, link);
    QFETCH(QStringList, settings);
    QFETCH(QString, content);
    QFETCH(QStringList, elements);
    QFETCH(QString, paletteEnd);
    const QString text = snippet([&](CookieBannerSettings &banner, ProjectLocalizedMessages &) {
        banner.setPosition(position);
        banner.setLayout(layout);
        // An empty column leaves the link as the new project has it, instead of making a web link
        // with an empty address.
        if (!link.isEmpty())
            setUrlLink(banner, link, false);
    });
    // The order of this sum is the order of the output: position and theme settings come before
    // the content, the link's elements after it, and the palette last.
    const QStringList expected = HEAD + settings + QStringList{"   \"content\":  { ", content} + elements +
                                 PALETTE + QStringList{paletteEnd} + TAIL;
    QCOMPARE(text.split('\n'), expected);
}

void TestCookieBanner::aDisabledBannerWritesNothing()
{
    RenderedHome home([](Project *) {});
    // Checked first because a page that failed to render would also lack the word searched for
    // below, and the test would pass for the wrong reason. The empty setup shows that the banner
    // is off in a new project.
    QVERIFY(home.rendered);
    QVERIFY(!home.texts.html.contains("cookieconsent"));
}

void TestCookieBanner::emptyTextsAreTheSiteMessagesOfThePageLanguage()
{
    // The English page: the project's texts are French only.
    const QString text =
        snippet([](CookieBannerSettings &banner,
                   ProjectLocalizedMessages &) { setUrlLink(banner, "https://example.org/", true); },
                1);
    // The link was set up with newWindow true, which gives "_blank" here, against "_self" in the
    // first row of snippetLineByLine.
    QVERIFY2(text.contains("   \"message\": \"this website use cookie to ensure good experience on our "
                           "website\",   \"dismiss\": \"i understand\",   \"link\": \"learn more\","
                           "   \"href\": \"https://example.org/\",   \"target\": \"_blank\","),
             qPrintable(text));
}

void TestCookieBanner::textsAndLinkStayInsideTheirStrings()
{
    const QString text = snippet([](CookieBannerSettings &banner, ProjectLocalizedMessages &texts) {
        texts.labelMainWarning().setPlainText("fr", "\"</script><b>x");
        setUrlLink(banner, "https://example.org/?a=\"b'", false);
    });
    // The script writes its settings into the banner's markup: markup first,
    // then script escapes.
    QVERIFY2(
        text.contains("   \"message\": \"\\u0026quot;\\u0026lt;/script\\u0026gt;\\u0026lt;b\\u0026gt;x\","),
        qPrintable(text));
    QVERIFY2(text.contains("   \"href\": \"https://example.org/?a=\\u0026quot;b\\u0026#39;\","),
             qPrintable(text));
    // The same address inside the link's markup: the quotes around the attribute are escaped for
    // the script only, while the quote in the address is also an entity and so cannot end the
    // attribute.
    QVERIFY2(
        text.contains("class=\\\"cc-link\\\" href=\\\"https://example.org/?a=\\u0026quot;b\\u0026#39;\\\" "
                      "\\u003e{{link}}"),
        qPrintable(text));
}

void TestCookieBanner::theLinksOptionsReachItsMarkup_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<bool>("noFollow");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("attributes"); // as the banner's settings hold them
    QTest::newRow("a new window") << "https://example.org/" << true << false << ""
                                  << "href=\\\"https://example.org/\\\" target=\\\"_blank\\\" \\u003e";
    QTest::newRow("not followed") << "https://example.org/" << false << true << ""
                                  << "href=\\\"https://example.org/\\\" rel=\\\"nofollow\\\" \\u003e";
    QTest::newRow("a script run on a click, quotes made single")
        << "https://example.org/" << false << false << "track(\"a\")"
        << "href=\\\"https://example.org/\\\" onclick=\\\"track(\\u0026#39;a\\u0026#39;)\\\" \\u003e";
    // Fixes the order of the attributes when all are present: href, target, onclick, rel. The rows
    // above show that an option that is off leaves no trace, not even an empty attribute.
    QTest::newRow("every option") << "https://example.org/" << true << true << "go()"
                                  << "href=\\\"https://example.org/\\\" target=\\\"_blank\\\" "
                                     "onclick=\\\"go()\\\" rel=\\\"nofollow\\\" \\u003e";
    // Just the opening braces become entities; the closing ones stay. That is enough, since a
    // placeholder needs its opening pair to be recognised.
    QTest::newRow("braces make no placeholder of the script's")
        << "https://example.org/{{message}}" << false << false << "f({{dismiss}})"
        << "href=\\\"https://example.org/\\u0026#123;\\u0026#123;message}}\\\" "
           "onclick=\\\"f(\\u0026#123;\\u0026#123;dismiss}})\\\" \\u003e";
}

// What the link dialog offers for the banner's link is written on its
// markup, as on every other link of a page.
void TestCookieBanner::theLinksOptionsReachItsMarkup()
{
    QFETCH(QString, address);
    QFETCH(bool, newWindow);
    QFETCH(bool, noFollow);
    QFETCH(QString, script);
    QFETCH(QString, attributes);
    const QString text = snippet([&](CookieBannerSettings &banner, ProjectLocalizedMessages &) {
        setUrlLink(banner, address, newWindow);
        banner.link().setNoFollow(noFollow);
        banner.link().actionJs().setScript(script);
    });
    // The attributes are held between the class and the link text, so a missing, additional or
    // reordered attribute breaks the match.
    const QString link = "class=\\\"cc-link\\\" " + attributes + "{{link}}\\u003c/a\\u003e";
    // In the markup of the message and in the link's own.
    QCOMPARE(text.count(link), 2);
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
APP_TEST_MAIN(TestCookieBanner)
#include "tst_cookiebanner.moc"
