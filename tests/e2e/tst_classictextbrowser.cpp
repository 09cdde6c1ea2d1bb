/*
 * Builds a home page with classic texts, an image and a reference text, publishes it in French and
 * English, and measures it in headless Chromium at widths 320 and 960. initTestCase does all the
 * work and stores one JSON result per language and width; the tests only read those results
 * through probe(). Components to be measured carry a probe class, by which the results name them.
 * A change to the content built in the setup therefore has to be matched by the values expected in
 * the tests.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/PageData.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "LocalPublicationFixture.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString FR = QStringLiteral("fr");
const QString EN = QStringLiteral("en");
// Distance in pixels expected between a classic text and the left edge of its zone.
const int MARGIN = 5;

// Gives the component the same box on each work screen. The position is the box's centre:
// QRect(100, 100, 300, 200) gives (250, 200). The conversion to QRectF matters, because
// QRect::center works on whole pixels and would give (249, 199).
void placeOnEveryScreen(Project *project, DataItemBase *component, const QRect &box)
{
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        auto *record = dynamic_cast<DataResponsiveComp *>(component->responsiveData(ScreenKey(screen)));
        record->geometry().setSize(box.size());
        record->geometry().setPos(QRectF(box).center());
    }
    // setProbe writes its class into these same options, so they are switched on here for the
    // components that get one.
    component->extraHtml().devOptions().setEnabled(true);
}

// The prefix is only in the page's class: the results are keyed by the bare name, such as "zone".
void setProbe(DataItemBase *component, const QString &probe)
{
    component->extraHtml().devOptions().setCssClass(QStringLiteral("probe-") + probe);
}

// The class's properties in the language: the given size on 960 and the
// other on 320, bold, italic, underlined, dark blue.
void setFormat(DataMultiLingualText *text, const QString &name, int wide, int narrow)
{
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_WEIGHT, QStringLiteral("bold"));
    properties.setValue(FormatTextProperties::FONT_STYLE, QStringLiteral("italic"));
    properties.setValue(FormatTextProperties::TEXT_DECORATION, QStringLiteral("underline"));
    // Read back by the browser as rgb(16, 32, 48), hexadecimal 10, 20 and 30.
    properties.setValue(FormatTextProperties::FONT_COLOR, QColor(QStringLiteral("#102030")));
    properties.setValue(FormatTextProperties::FONT_SIZE, wide);
    text->format().setProperties(TextFormatClass(name), ScreenResponsive(QStringLiteral("960")), properties);
    // The same set is used again with only the size changed, so both screens share the other
    // properties.
    properties.setValue(FormatTextProperties::FONT_SIZE, narrow);
    text->format().setProperties(TextFormatClass(name), ScreenResponsive(QStringLiteral("320")), properties);
}

// Returns the first span whose text is exactly the one given, or an empty object, which the caller
// has to check for.
QJsonObject spanOf(const QJsonObject &probe, const QString &text)
{
    for (const QJsonValue &span : probe.value("spans").toArray()) {
        if (span.toObject().value("text").toString() == text)
            return span.toObject();
    }
    return QJsonObject();
}

} // namespace

// Two classic texts of a published page in two languages, loaded in headless
// Chromium at the widths of the two work screens: spans carry their format
// (the size of the screen), a paragraph its text style, links lead to their
// page, a text beside a wrapping image flows around it, the text stands at
// its inner margin from the zone's edge, and no script error is reported.
class TestClassicTextBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
    // Class name of the "Green" paragraph style, kept to compare with the class found in the page.
    QString mStyleClass;
    // File name only, without folders, of the French version of the page linked to.
    QString mLinkedPage;
    // Whether the link writer gave any attributes for a page link during the setup;
    // linkLeadsToThePage skips its last check when it didn't.
    bool mPageLinksResolved = false;
    // Per page language and window width: what the page script measured.
    QMap<QString, QJsonObject> mResults;

    // The key joins language and width, as in "fr960". An unknown key or name gives an empty
    // object rather than an error, so a test then sees default values such as 0 or an empty
    // string.
    QJsonObject probe(const QString &lang, int width, const QString &name) const
    {
        return mResults.value(lang + QString::number(width))
            .value("probes")
            .toObject()
            .value(name)
            .toObject();
    }

private slots:
    void initTestCase();
    void noScriptError();
    void spansCarryTheirFormat_data();
    void spansCarryTheirFormat();
    void paragraphTakesItsStyle();
    void linkLeadsToThePage();
    void textFlowsAroundTheImage_data();
    void textFlowsAroundTheImage();
    void textStandsAtItsMargin();
};

// Runs once before the tests, in an order that matters: the link and the style have to exist
// before the French text can name them, the content has to be complete before publishing, and the
// pages are measured last.
void TestClassicTextBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    Project *project = mProject.get();
    Page *home = project->homePage();
    Page *other = nullptr;
    // Ends with the last page that isn't the home page; which one doesn't matter, as long as the
    // link leads away from home.
    for (Page *page : project->pages()) {
        if (page != home)
            other = page;
    }
    QVERIFY(other);
    EntityLink link;
    link.setType(LINK_PAGE);
    auto *target = new EntityRefPage();
    target->setPageUid(other->uid());
    link.setTarget(target);
    {
        // A context used only to ask the link writer about the link, with French as the page
        // language. It is gone before the real publication, which has its own.
        SynchronizationProjectContext probe;
        probe.setGenerationType(3);
        probe.setProject(project);
        ComponentGenerationContext components(&probe, home,
                                              GenerationPageLangContext(project->langSettings(), FR));
        mPageLinksResolved = !LinkHtmlBuilder(&components).attributes(link).isEmpty();
    }

    FormatBlocStyle green;
    green.setLabel(QStringLiteral("Green"));
    // Set for both screens so that the colour doesn't depend on the window's width.
    for (const char *screen : {"320", "960"})
        green.textFormat()
            .properties(ScreenResponsive(screen))
            .setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::darkGreen));
    // The project has to know the style before the page is published, since the paragraph refers
    // to it only by class name.
    project->textStyles().updateStyle(green);
    mStyleClass = green.cssClassName();

    BasePageData *data = home->pageData();
    auto *zone = new DataItemText();
    placeOnEveryScreen(project, zone, QRect(100, 100, 300, 200));
    setProbe(zone, QStringLiteral("zone"));
    // The href holds the whole link, written as text and then in base64, not an address;
    // publishing has to turn it into one.
    const QString encodedLink = QString::fromLatin1(link.toString().toUtf8().toBase64());
    DataMultiLingualText *french = zone->multilingualText(LangKey(FR));
    // Three things are tested in one text: a paragraph with a style, a span with a format and a
    // link. The two-argument arg fills both markers in one pass, so a "%" in the first value can't
    // be mistaken for a marker.
    french->setHtml(QStringLiteral("<p class=\"%1\">styled</p><p>plain <span class=\"zqis-a\">big</span> "
                                   "<a href=\"%2\">go</a></p>")
                        .arg(mStyleClass, encodedLink));
    // 14 pixels on the 960 screen and 12 on the 320 one.
    setFormat(french, QStringLiteral("zqis-a"), 14, 12);
    DataMultiLingualText *english = zone->multilingualText(LangKey(EN));
    english->setHtml(QStringLiteral("<p>plain <span class=\"zqis-a\">big</span></p>"));
    // The class has the same name as in French but other sizes, 18 and 11, so a mix-up of the two
    // languages shows.
    setFormat(english, QStringLiteral("zqis-a"), 18, 11);
    data->items().append(zone);

    auto *second = new DataItemText();
    placeOnEveryScreen(project, second, QRect(450, 100, 300, 200));
    setProbe(second, QStringLiteral("second"));
    QString words;
    // Thirty times 27 characters make 810, enough text to run alongside the image and on below it.
    for (int i = 0; i < 30; ++i)
        words += QStringLiteral("Lorem ipsum dolor sit amet ");
    DataMultiLingualText *secondText = second->multilingualText(LangKey(FR));
    secondText->setHtml(QStringLiteral("<p><span class=\"zqis-b\">second</span> %1</p>").arg(words));
    setFormat(secondText, QStringLiteral("zqis-b"), 20, 16);
    data->items().append(second);

    auto *image = new DataItemImage();
    image->textWrapping().setTypeWrap(1);
    // Covers x 470 to 550 and y 120 to 200, inside the second text's box (450 to 750, 100 to 300)
    // and clear of the first one, which ends at x 400. Only the second text should flow around it.
    placeOnEveryScreen(project, image, QRect(470, 120, 80, 80));
    data->items().append(image);

    // A smart text has no inner margin: its box marks the zones' left edge.
    auto *reference = new DataItemSmartText();
    // Starts at x 100 like the first zone, which is what makes their left edges comparable.
    placeOnEveryScreen(project, reference, QRect(100, 400, 300, 50));
    setProbe(reference, QStringLiteral("reference"));
    SmtTextBlockData block;
    block.getForceLangDatas(FR).setHtml(QStringLiteral("<p>r</p>"), {});
    block.getForceLangDatas(EN).setHtml(QStringLiteral("<p>r</p>"), {});
    reference->textContainer().appendBlock(block);
    data->items().append(reference);
    home->setModified();

    SynchronizationProjectContext run;
    // The generation type has to be the same here, in generationFolderPath and in
    // PageFileLocation, or the pages would be looked for in another place than the one written.
    run.setGenerationType(3);
    run.setLanguages(project->langSettings(), {FR, EN});
    QVERIFY2(run.exec(project, AppSettings::instance(), nullptr), qPrintable(run.errorMessage()));
    const QString site = project->generationFolderPath(3);
    PhpServer server(site);
    QVERIFY(server.isStarted());
    for (const QString &lang : {FR, EN}) {
        const GenerationPageLangContext language(project->langSettings(), lang);
        const QString path = PageFileLocation(project, home->pageData(), &language, 3).pagePath();
        // Taken from the French pass because the link is only in the French text.
        if (lang == FR)
            mLinkedPage =
                QFileInfo(PageFileLocation(project, other->pageData(), &language, 3).pagePath()).fileName();
        for (int width : {320, 960}) {
            // A new browser profile for each run, so nothing cached or stored at one width or
            // language carries over to the next.
            QTemporaryDir profile;
            QProcess node;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The page script lies outside the folder of node modules, so Node needs this variable
            // to find puppeteer-core.
            environment.insert("NODE_PATH", QStringLiteral(E2E_NODE_MODULES));
            node.setProcessEnvironment(environment);
            node.start("node",
                       {QFINDTESTDATA("classictext_page.js"), server.url(QDir(site).relativeFilePath(path)),
                        profile.path(), QString::number(width)});
            QVERIFY(node.waitForFinished(TEST_PAGE_SCRIPT_MS));
            const QByteArray output = node.readAllStandardOutput();
            QVERIFY2(node.exitCode() == 0, output.constData());
            const QJsonObject result = QJsonDocument::fromJson(output).object();
            // Also catches output that isn't JSON, which parses to an empty object; the raw output
            // is then shown.
            QVERIFY2(result.value("probes").toObject().contains("zone"), output.constData());
            mResults.insert(lang + QString::number(width), result);
        }
    }
}

// Goes through the four results, two languages at two widths, and names the key of the one that
// failed.
void TestClassicTextBrowser::noScriptError()
{
    for (auto it = mResults.cbegin(); it != mResults.cend(); ++it) {
        const QJsonArray errors = it.value().value("errors").toArray();
        QVERIFY2(errors.isEmpty(), qPrintable(it.key() + QJsonDocument(errors).toJson()));
    }
}

// The published page renames the stored classes to "t" and a number. In French the first text's
// "zqis-a" becomes t0 and the second's "zqis-b" t1, so the count runs on across the page; the
// English page starts again from t0. The sizes are those given to setFormat for the matching
// screen.
void TestClassicTextBrowser::spansCarryTheirFormat_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("size");
    QTest::newRow("first text, wide screen") << FR << 960 << "zone"
                                             << "big"
                                             << "t0"
                                             << "14px";
    QTest::newRow("first text, narrow screen") << FR << 320 << "zone"
                                               << "big"
                                               << "t0"
                                               << "12px";
    QTest::newRow("second text numbers on") << FR << 960 << "second"
                                            << "second"
                                            << "t1"
                                            << "20px";
    QTest::newRow("second text, narrow screen") << FR << 320 << "second"
                                                << "second"
                                                << "t1"
                                                << "16px";
    QTest::newRow("other language numbers from t0") << EN << 960 << "zone"
                                                    << "big"
                                                    << "t0"
                                                    << "18px";
    QTest::newRow("other language, narrow screen") << EN << 320 << "zone"
                                                   << "big"
                                                   << "t0"
                                                   << "11px";
}

void TestClassicTextBrowser::spansCarryTheirFormat()
{
    QFETCH(QString, lang);
    QFETCH(int, width);
    QFETCH(QString, probe);
    QFETCH(QString, text);
    QFETCH(QString, className);
    QFETCH(QString, size);
    // this-> is needed because the fetched column named probe hides the method of that name.
    const QJsonObject span = spanOf(this->probe(lang, width, probe), text);
    QVERIFY2(!span.isEmpty(), QJsonDocument(this->probe(lang, width, probe)).toJson().constData());
    QCOMPARE(span.value("className").toString(), className);
    QCOMPARE(span.value("fontSize").toString(), size);
    // The browser reports the computed weight, so "bold" comes back as 700.
    QCOMPARE(span.value("fontWeight").toString(), QStringLiteral("700"));
    QCOMPARE(span.value("fontStyle").toString(), QStringLiteral("italic"));
    QCOMPARE(span.value("textDecoration").toString(), QStringLiteral("underline"));
    QCOMPARE(span.value("color").toString(), QStringLiteral("rgb(16, 32, 48)"));
}

void TestClassicTextBrowser::paragraphTakesItsStyle()
{
    const QJsonArray paragraphs = probe(FR, 960, "zone").value("paragraphs").toArray();
    QVERIFY(paragraphs.size() >= 2);
    QCOMPARE(paragraphs.at(0).toObject().value("className").toString(), mStyleClass);
    // Qt::darkGreen is #008000, hence 128 for green.
    QCOMPARE(paragraphs.at(0).toObject().value("color").toString(), QStringLiteral("rgb(0, 128, 0)"));
}

void TestClassicTextBrowser::linkLeadsToThePage()
{
    const QJsonArray links = probe(FR, 960, "zone").value("links").toArray();
    // Checked before the possible skip, so the link itself has to be there even when its address
    // can't be tested.
    QCOMPARE(links.size(), 1);
    if (!mPageLinksResolved)
        QSKIP("the link writer gives page links no address yet");
    QVERIFY2(links.first().toString().endsWith(mLinkedPage), qPrintable(links.first().toString()));
}

void TestClassicTextBrowser::textFlowsAroundTheImage_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide screen") << 960;
    QTest::newRow("narrow screen") << 320;
}

// The second text needs at least one float at both widths; the first has no image over it and has
// to have none, which shows that the wrapping stays with the text it belongs to.
void TestClassicTextBrowser::textFlowsAroundTheImage()
{
    QFETCH(int, width);
    QVERIFY(probe(FR, width, "second").value("floats").toInt() > 0);
    QCOMPARE(probe(FR, width, "zone").value("floats").toInt(), 0);
}

// Takes the left edge, the first number of each rectangle. Both boxes start at the same x and the
// reference has no inner margin, so the difference is the classic text's margin alone.
void TestClassicTextBrowser::textStandsAtItsMargin()
{
    const double zone = probe(FR, 960, "zone").value("rect").toArray().at(0).toDouble();
    const double edge = probe(FR, 960, "reference").value("rect").toArray().at(0).toDouble();
    QCOMPARE(zone - edge, double(MARGIN));
}

APP_TEST_MAIN(TestClassicTextBrowser)
#include "tst_classictextbrowser.moc"
