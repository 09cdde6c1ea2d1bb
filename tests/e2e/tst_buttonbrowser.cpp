/*
 * Builds a home page with four buttons, generates it in two ways and compares the styles Chromium
 * computes with fixed numbers. The project is opened, filled and saved once in initTestCase and
 * kept in members; each data row then generates it again, serves the folder of that generation and
 * runs the same page script. A button's tool tip is the key its results are read by, so the names
 * used at set-up and in the checks must match. The expected sizes follow from the box sizes given
 * at set-up, so both have to change together.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "TestButtonHolder.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString LANG = QStringLiteral("fr");

// A holder of the default core on the home page, 960 screen, whose box is
// told apart by its tool tip.
TestButtonHolder *placeButton(Project *project, const QString &tooltip, const QSize &size, const QPointF &pos)
{
    TestButtonHolder *holder = TestButtonHolder::withDefaultCore(LANG, tooltip);
    holder->core().texts().tooltip().setPlainText(LANG, tooltip);
    holder->place(QStringLiteral("960"), size, pos);
    project->homePage()->pageData()->items().append(holder);
    return holder;
}

// A left-aligned label of the font size at most the margin from the left edge.
void alignLeft(TestButtonHolder *holder, int fontSize, int margin)
{
    // The margin is only an upper limit: the label's padding is the smaller of it and half the box
    // width less the font size.
    holder->core().textStyle().setAlign(1);
    holder->core().marginH() = margin;
    holder->core().respValues().fontSize().setNoRespValue(fontSize);
}

} // namespace

// Button cores of a published page and of the preview in headless Chromium:
// the uniform default with its hover colour, the glossy shine, the label's
// padding, and the paper-plane icon as the icon font's glyph on the
// published page and as inline SVG in the preview.
class TestButtonBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonsInTheBrowser_data();
    void buttonsInTheBrowser();

private:
    // Members are destroyed in reverse order, so the project, declared last, goes before the
    // temporary folders and the home it uses.
    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
};

void TestButtonBrowser::initTestCase()
{
    registerTestButtonHolder();
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    setWorkScreens(mProject.get(), {"960"});
    placeButton(mProject.get(), QStringLiteral("default"), QSize(165, 28), QPointF(200, 100));
    TestButtonHolder *glossy =
        placeButton(mProject.get(), QStringLiteral("glossy"), QSize(200, 40), QPointF(200, 200));
    // Rendering type 0 gives the glossy look, the only one of the four buttons for which a shine
    // is checked as present.
    glossy->core().renderingType() = 0;
    glossy->core().radius().radii() = {5};
    TestButtonHolder *icon =
        placeButton(mProject.get(), QStringLiteral("icon"), QSize(165, 28), QPointF(200, 300));
    // Half of 165 less 16 is 66.5, above the margin of 4, so the margin wins and the padding is
    // expected to be 4px.
    alignLeft(icon, 16, 4);
    // This must stay a reference: the assignments below have to reach the state inside the
    // holder's core, not a copy.
    StateButtonProperty &normal = icon->core().normalState();
    normal.pictoType() = StateButtonProperty::PICTO_VECTOR;
    normal.svgPicto().setType(1);
    normal.svgPicto().setKey(QStringLiteral("paper-plane"));
    normal.svgPicto().setSubKey(QStringLiteral("solid"));
    TestButtonHolder *narrow =
        placeButton(mProject.get(), QStringLiteral("narrow"), QSize(20, 28), QPointF(200, 400));
    // Half the width less the font size is -3 px.
    alignLeft(narrow, 13, 30);
    mProject->homePage()->setModified();
    QString error;
    QVERIFY2(mProject->homePage()->save(&error), qPrintable(error));
}

void TestButtonBrowser::buttonsInTheBrowser_data()
{
    // The one column drives the whole row: which generation runs, which folder is served and which
    // form of the icon is expected.
    QTest::addColumn<int>("type");
    QTest::newRow("local publication: the icon font") << int(Project::GENERATION_LOCAL);
    QTest::newRow("preview: inline icons") << int(Project::GENERATION_PREVIEW);
}

void TestButtonBrowser::buttonsInTheBrowser()
{
    QFETCH(int, type);
    SynchronizationProjectContext run;
    // The second row generates from the same project as the first, so the test must not change the
    // buttons between rows.
    QVERIFY2(GenerationTestBench::run(mProject.get(), type, run), qPrintable(run.errorMessage()));
    PhpServer server(mProject->generationFolderPath(type));
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("button_page.js"),
                      server.url(QStringLiteral("fr/index.html")), {});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());

    const QJsonObject standard = result.value("default").toObject();
    QCOMPARE(standard.value("className").toString(), QStringLiteral("cont-button"));
    QCOMPARE(standard.value("background").toString(), QStringLiteral("rgb(31, 95, 178)"));
    QCOMPARE(standard.value("hoverBackground").toString(), QStringLiteral("rgb(0, 146, 255)"));
    // isNull() is true only for an explicit JSON null. A key left out of the answer is undefined
    // and fails here, so the script has to report null for a missing shine; the svg and icon
    // checks below need the same.
    QVERIFY2(standard.value("shine").isNull(), output.constData());

    const QJsonObject shine = result.value("glossy").toObject().value("shine").toObject();
    // The shine lies 1 px inside the 200 x 40 box: 200 less 1 on each side is 198 wide, and 46 %
    // of 40 is 18.4, expected as 18.
    QCOMPARE(shine.value("left").toDouble(), 1.0);
    QCOMPARE(shine.value("top").toDouble(), 1.0);
    QCOMPARE(shine.value("width").toDouble(), 198.0);
    QCOMPARE(shine.value("height").toDouble(), 18.0);
    QCOMPARE(shine.value("radius").toString(), QStringLiteral("3px"));

    const QJsonObject icon = result.value("icon").toObject();
    QCOMPARE(icon.value("paddingLeft").toString(), QStringLiteral("4px"));
    // A negative padding is ignored.
    QCOMPARE(result.value("narrow").toObject().value("paddingLeft").toString(), QStringLiteral("0px"));
    // The two branches exclude each other: a published page must show the glyph and no SVG, a
    // preview the SVG and no glyph.
    if (type == Project::GENERATION_LOCAL) {
        const QJsonObject glyph = icon.value("icon").toObject();
        QVERIFY2(glyph.value("family").toString().contains(QStringLiteral("Font Awesome")),
                 output.constData());
        QVERIFY2(glyph.value("width").toDouble() > 0, output.constData());
        // "none" and "normal" are what a browser computes for a pseudo-element without generated
        // content, so either would mean that no glyph is drawn.
        const QString content = glyph.value("content").toString();
        QVERIFY2(!content.isEmpty() && content != QLatin1String("none") && content != QLatin1String("normal"),
                 output.constData());
        QVERIFY2(result.value("iconFontReady").toBool(), output.constData());
        // A ready font alone does not show where it came from, so the solid font file must also be
        // among the requests and have been answered with status 200.
        bool fetched = false;
        for (const QJsonValue &font : result.value("fonts").toArray())
            fetched = fetched ||
                      (font.toObject().value("url").toString().contains(QStringLiteral("fa-solid-900")) &&
                       font.toObject().value("status").toInt() == 200);
        QVERIFY2(fetched, output.constData());
        QVERIFY(icon.value("svg").isNull());
    } else {
        const QJsonObject svg = icon.value("svg").toObject();
        // The inline icon is a square as high as the button's box, 28 px.
        QCOMPARE(svg.value("width").toDouble(), 28.0);
        QCOMPARE(svg.value("height").toDouble(), 28.0);
        QVERIFY(icon.value("icon").isNull());
        // Inline icons need no icon font, so the preview must not request a font at all.
        QVERIFY2(result.value("fonts").toArray().isEmpty(), output.constData());
    }
}

APP_TEST_MAIN(TestButtonBrowser)
#include "tst_buttonbrowser.moc"
