/*
 * Runs generations of the fixture project and checks what they produce: heads, scripts, style
 * sheets, recorded files and failures. The usual path goes through generate: it opens the project
 * of a bench, lets a change function edit it and runs the generation, after which the checks read
 * the texts back from the generation folder and the list of files from the change log. Two tests
 * fill a run's context by hand instead and look at texts or variables in memory. A test that
 * generates again with the same bench releases the earlier project first.
 */
#include "AppTestMain.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "GenerationTestBench.h"
#include "HTMLUtils.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Registry/GlobalConstants.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/GenerationPage/PageGenerationObject.h"
#include "WebSynchronization/GenerationPage/PageTemplateVariables.h"
#include "WebSynchronization/Logger/LogSyncDatas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>

namespace {

// Generation types. PREVIEW and LOCAL write a site that siteText reads back; EDITOR is used here
// just to render a page in memory.
const int PREVIEW = 1;
const int LOCAL = 3;
const int EDITOR = 4;

QString readText(const QString &path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file. That is why
    // filesOfAPage compares the record of written files before it expects an empty style sheet.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The media blocks of a style sheet opened by the header, each up to its end.
QString mediaBlock(const QString &css, const QString &header)
{
    // The text styles open the style sheet with media blocks of their own:
    // every block of the header, one after the other.
    QString blocks;
    // A block ends at the first closing brace that starts a line; a rule on one line, such as
    // .a{left:0;}, does not end it. The line break before that brace is left out of the result.
    // Searching on from start + 1 keeps the same header from being found again.
    for (int start = css.indexOf(header); start >= 0; start = css.indexOf(header, start + 1))
        blocks += css.mid(start, css.indexOf(QLatin1String("\n}\n"), start) - start);
    return blocks;
}

// The object the site script reads its screens from.
QJsonObject screenInfos(const QString &html)
{
    // The line breaks are part of both markers: a line feed after the equals sign, a carriage
    // return and a line feed before the closing script tag. Text between them that is not valid
    // JSON gives an empty object, and so no screens.
    const QString marker = QStringLiteral("document.trvoScreenInfos = \n");
    const int start = html.indexOf(marker) + marker.size();
    const int end = html.indexOf(QLatin1String(";\r\n</script>"), start);
    return QJsonDocument::fromJson(html.mid(start, end - start).toUtf8()).object();
}

Page *homePage(Project *project)
{
    return project->homePage();
}

// The default argument is evaluated at each call, so two calls without a component add two
// different ones. The page's item list receives the pointer; nothing is deleted here.
TestComponent *addComponent(BasePage *page, int z, TestComponent *component = new TestComponent())
{
    component->setZ(z);
    component->place(QStringLiteral("960"), QSize(100, 40), QPointF(10, 10));
    page->pageData()->items().append(component);
    // The item went straight into the page's data, so the page has to be marked as changed
    // separately.
    page->setModified();
    return component;
}

// An online shop on the page.
void addShop(BasePage *page)
{
    page->pageData()->items().append(new DataItemEcwid());
    page->setModified();
}

} // namespace

// The pages of the fixture project written by generation runs as the
// publication job runs them: their head, scripts and style sheets, the files
// each writes and records, and their failures.
class TestPageWriter : public QObject
{
    Q_OBJECT

    using Change = std::function<void(Project *)>;

    // Opens the fixture project of the bench, applies the change, runs a
    // generation of the type (into the bench's local folder for a
    // publication) and leaves the project open for the checks. The error
    // of a failed run goes to failure when given.
    std::unique_ptr<Project> generate(GenerationTestBench &bench, int type, const Change &change = {},
                                      QString *failure = nullptr)
    {
        // A project that does not open comes back as a null pointer. Beyond this point a project
        // is returned even when the run fails, so a failed run shows in failure or in the warning
        // and not in the result.
        auto project = bench.open();
        if (!project)
            return project;
        // The local folder is set before the change runs, so a change can already ask for
        // generationFolderPath(LOCAL), as the test of the unwritable page does.
        GenerationTestBench::publishLocally(project.get(), bench.localFolder());
        if (change)
            change(project.get());
        SynchronizationProjectContext context;
        const bool ran = GenerationTestBench::run(project.get(), type, context);
        // Success empties the string, so a caller can pass again the one that holds the message of
        // an earlier failed run.
        if (failure)
            *failure = ran ? QString() : context.errorMessage();
        else if (!ran)
            qWarning("generation failed: %s", qUtf8Printable(context.errorMessage()));
        return project;
    }

    // relative starts with the language folder, such as fr/index.html, as these runs put both
    // languages in folders.
    static QString siteText(Project *project, int type, const QString &relative)
    {
        return readText(project->generationFolderPath(type) + relative);
    }

    // The files the change log records for the page.
    static QStringList recordedFiles(Project *project, int type, BasePage *page)
    {
        // Read from the file on disk, so the checks see what the run has saved. A log that cannot
        // be read and a page without an entry both give an empty list.
        LogSyncDatas log;
        if (!log.read(project->syncLogger(type)->logFolder() + LoggerSynchronization::loggerFileName()))
            return {};
        return log.items().value(page->pageData()->syncInstance().syncKey()).files();
    }

    static QString cacheId(Project *project, const QString &pack)
    {
        // Built from the key that the project holds for the pack, so the expectations follow when
        // a pack changes. The question mark is part of the result, which can be put right after a
        // file name.
        return QLatin1Char('?') +
               HTMLUtils::formatCompliantcssId(project->staticResourcesHandler()->updateKeys().value(pack));
    }

private slots:
    // QtTest calls this once before the first test, so the test component is registered before a
    // project is opened.
    void initTestCase() { registerTestComponents(); }
    void theHeadOfAPage_data();
    void theHeadOfAPage();
    void robots_data();
    void robots();
    void scriptsWithEveryModuleOff();
    void theIconSetIsTheSitesOwnOutsideTheEditor_data();
    void theIconSetIsTheSitesOwnOutsideTheEditor();
    void pageSkeletonCss();
    void layersAreStackedUnderThePage();
    void filesOfAPage_data();
    void filesOfAPage();
    void phpBeginningIsLeftOutOfAPreview();
    void aSharedShopContentFileStaysWhileAShopPageOfItsFolderExists();
    void anUnwritablePageFailsTheRunAndIsGeneratedByTheNext();
    void metaTextsCannotBreakTheHead();
    void searchSettingsOfALanguageFolder();
};

void TestPageWriter::theHeadOfAPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("a preview without title is titled Preview and the untitled message")
        << PREVIEW << "<title>Preview Untitled page</title>";
    QTest::newRow("a publication without title is titled with the untitled message")
        << LOCAL << "<title>Untitled page</title>";
}

void TestPageWriter::theHeadOfAPage()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    GenerationTestBench bench;
    auto project = generate(bench, type);
    QVERIFY(project);
    const QString html = siteText(project.get(), type, "fr/index.html");
    QVERIFY2(html.startsWith("<!doctype html>\r\n<html lang=\"fr\">\r\n<head>\r\n"),
             qPrintable(html.left(200)));
    QVERIFY(html.contains(title + "\r\n"));
    QVERIFY(html.contains("<meta name=\"robots\" content=\"index\">"));
    // Without a base element, relative addresses are resolved from fr/, which is why those of the
    // packs below begin with ../.
    QVERIFY(!html.contains("<base "));
    // The style sheet's cache id is a digest of the sheet, not the page's key.
    QVERIFY2(QRegularExpression(QStringLiteral("<link rel=\"stylesheet\" href=\"index\\.css\\?[0-9a-f]{32}\">"))
                 .match(html)
                 .hasMatch(),
             qPrintable(html.left(2000)));
    // The addresses of both packs carry their cache ids, from the site root.
    QVERIFY(html.contains("href=\"../trvo_res/standard/css/normalize.css" +
                          cacheId(project.get(), GlobalConstants::TRVO_LIBS) + "\""));
    // This sheet takes the id of the third-party pack and normalize.css that of the other pack, so
    // swapping the two ids would fail here.
    QVERIFY(html.contains("href=\"../trvo_res/libs/blueimp/css/blueimp-gallery.min.css" +
                          cacheId(project.get(), GlobalConstants::THIRD_PARTY_LIBS) + "\""));
    QVERIFY(html.contains(QStringLiteral("ZqPageContext.lang = \"fr\";")));
    QVERIFY(html.contains(QStringLiteral("ZqContext.preview = %1;").arg(type == PREVIEW ? "true" : "false")));
    QVERIFY(
        html.contains(QRegularExpression("<meta name=\"generator\" content=\"[^\"]* \\([^\"]*\\) Linux\">")));
    QVERIFY(!html.contains("Windows"));
    const QString english = siteText(project.get(), type, "en/index.html");
    QVERIFY(english.contains("<html lang=\"en\">"));
}

void TestPageWriter::robots_data()
{
    // The two settings are independent: ignored chooses between noindex and index, and noFollow
    // adds nofollow to either.
    QTest::addColumn<bool>("ignored");
    QTest::addColumn<bool>("noFollow");
    QTest::addColumn<QString>("robots");
    QTest::newRow("kept from search engines, links not followed") << true << true << "noindex,nofollow";
    QTest::newRow("kept from search engines") << true << false << "noindex";
    QTest::newRow("links not followed") << false << true << "index,nofollow";
    QTest::newRow("neither") << false << false << "index";
}

void TestPageWriter::robots()
{
    QFETCH(bool, ignored);
    QFETCH(bool, noFollow);
    QFETCH(QString, robots);
    GenerationTestBench bench;
    // generate calls the change before it returns, so the fetched values can be captured by
    // reference.
    auto project = generate(bench, PREVIEW, [&](Project *opened) {
        PagePropertiesDatas &properties = homePage(opened)->pageData()->properties();
        properties.setSeoIgnored(ignored);
        properties.setSeoNoFollowLinks(noFollow);
        homePage(opened)->setModified();
    });
    QVERIFY(project);
    QVERIFY(siteText(project.get(), PREVIEW, "fr/index.html")
                .contains("<meta name=\"robots\" content=\"" + robots + "\">"));
    // A layer, generated in a preview only, is always indexed.
    const QString layer = siteText(project.get(), PREVIEW, "fr/$master.html");
    // The settings belong to the home page, so the master layer of the same run must not take them
    // over, even in the row with both switched on.
    QVERIFY(layer.contains("<meta name=\"robots\" content=\"index\">"));
}

void TestPageWriter::scriptsWithEveryModuleOff()
{
    GenerationTestBench bench;
    auto project = generate(bench, LOCAL);
    QVERIFY(project);
    const QString html = siteText(project.get(), LOCAL, "fr/index.html");
    // These are searched as plain parts of the whole page. trvo-form.js does not occur in
    // trvo-form_v2.js, so the two lists do not contradict each other. The last entry, a quote and
    // two slashes, would open an address on another host.
    for (const char *absent : {"search", "tingle", "parallax", "plyr", "trvo-form.js", "fontawesome", "\"//"})
        QVERIFY2(!html.contains(QLatin1String(absent)), absent);
    // With no module to set up, the form script's init call receives an empty object; the line
    // breaks in it are part of the expected text.
    for (const char *present :
         {"trvo_res/standard/js/trvo-form_v2.js", "trvo_res/libs/blueimp/js/blueimp-gallery.js",
          "trvo_res/libs/lazyload/lazyload.min.js", "trvo_res/libs/animate/animate.min.css",
          "trvo_res/libs/animate/wow.min.js", "trvo_res/standard/js/trvo-frame-ext.js",
          "TrvoFormV2.init({\n}\n);", "wow.init();"})
        QVERIFY2(html.contains(QLatin1String(present)), present);
}

void TestPageWriter::theIconSetIsTheSitesOwnOutsideTheEditor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("linked");
    QTest::newRow("preview") << PREVIEW << true;
    QTest::newRow("local publication") << LOCAL << true;
    QTest::newRow("the editor's web view") << EDITOR << false;
}

void TestPageWriter::theIconSetIsTheSitesOwnOutsideTheEditor()
{
    QFETCH(int, type);
    QFETCH(bool, linked);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    // The social bar, shown on one screen, brings the icon set.
    project->projectData().socialToolbarSettings().enabledByScreen().setComputedValue(1, "960");
    SynchronizationProjectContext context;
    context.setGenerationType(type);
    context.setProject(project.get());
    context.setLanguages(project->langSettings(), project->langSettings().activeLanguageCodes());
    // renderLangPage fills the texts of one language in memory, so the editor's type is checked
    // the same way as the other two. The context has its type, project and languages by then.
    PageGenerationObject page(&homePage(project.get())->pageData()->syncInstance());
    page.setPage(homePage(project.get()));
    PageGenerationObject::PageTexts texts;
    QVERIFY(page.renderLangPage(&context, context.languages().first(), &texts));
    const QString link = "<link rel=\"stylesheet\" href=\"../trvo_res/libs/fontawesome/css/all.min.css" +
                         cacheId(project.get(), GlobalConstants::THIRD_PARTY_LIBS) + "\">";
    // One comparison serves the three rows: the link must be there for the preview and the
    // publication and absent for the editor.
    QCOMPARE(texts.html.contains(link), linked);
    QVERIFY(!texts.html.contains("\"//"));
}

void TestPageWriter::pageSkeletonCss()
{
    GenerationTestBench bench;
    // The fixture's picture, "harbour.png".
    const QString pictureUid = "69697a9216204c1fb99055cd4c987d4f";
    auto project = generate(bench, PREVIEW, [&](Project *opened) {
        PagePropertiesDatas &properties = homePage(opened)->pageData()->properties();
        properties.backgroundColor() = WColorRGBA(QColor(255, 0, 0));
        // Saving the page makes the picture's usage.
        properties.backgroundImage().setUuidRes(pictureUid);
        // Repeating across but not down is what gives repeat-x in the body rule expected below.
        properties.setRepeatHorizontal(true);
        properties.setRepeatVertical(false);
        homePage(opened)->setModified();
    });
    QVERIFY(project);
    const QString css = siteText(project.get(), PREVIEW, "fr/index.css");
    // The fixture's screens: 320 and 960, and 1440 built from 960.
    const QString narrow = mediaBlock(css, "@media(max-width:959.98px){\n");
    // The block stops at 1440.98px and the next starts at 1441px, as the first stops at 959.98px
    // before 960px, so a window of whole pixels falls into exactly one of the three.
    const QString wide = mediaBlock(css, "@media(min-width:960px) and (max-width:1440.98px){\n");
    const QString virtualScreen = mediaBlock(css, "@media(min-width:1441px){\n");
    QVERIFY(narrow.contains(".blockPage{transform:scale(1) ;transform-origin:top left;width:320px;}\n"));
    QVERIFY(narrow.contains(".blockPagecontainer{width:320px;}\n"));
    QVERIFY(wide.contains(".blockPage{transform:scale(1) ;transform-origin:top left;width:960px;}\n"));
    QVERIFY(virtualScreen.contains(".blockPagecontainer{width:1440px;}\n"));
    // The virtual screen enlarges the 960 layout by 1440 / 960 = 1.5: the block stays 960px wide
    // while its container takes 1440px.
    QVERIFY(
        virtualScreen.contains(".blockPage{transform:scale(1.5) ;transform-origin:top left;width:960px;}\n"));
    QVERIFY(
        narrow.contains(".trvoCompFluid{left:calc( 0px - (100vw - 320px) / 2);width:calc(100vw - 10px);}\n"));
    // Inside the enlarged block lengths are divided by 1.5: 100vw becomes 66.6667vw and 10px
    // becomes 6.66667px. In a window of 1500px, 66.6667vw is 1000px, so left is -(1000 - 960) / 2
    // = -20px and the width about 993.33px. Enlarged, that is -30px and 1490px, the window less
    // 10px.
    QVERIFY(virtualScreen.contains(
        ".trvoCompFluid{left:calc( 0px - (66.6667vw - 960px) / 2);width:calc(66.6667vw - 6.66667px);}\n"));
    // Elements of a screen's class show on that screen only.
    QVERIFY(narrow.contains(".trvo-vis-320{display:block;}\n"));
    QVERIFY(narrow.contains(".trvo-vis-960{display:none;}\n"));
    QVERIFY(wide.contains(".textShape_960{display:block;}\n"));
    // The components' raw CSS (the text styles of smart texts) follows.
    QVERIFY(css.contains("\n@media(max-width:330px){\n.trvoCompFluid{\nleft:0px;\nwidth:320px;\n}\n}\n"));

    // The picture's address leads from the page to its generated file.
    const QRegularExpressionMatch body =
        QRegularExpression("\nbody\\{background-color:([^;]+);background-image:url\\(([^)]+)\\);"
                           "background-repeat:repeat-x;\\}\n")
            .match(css);
    QVERIFY2(body.hasMatch(), qPrintable(css.left(400)));
    // Compared through colorToCss, so the test does not fix how a colour is written.
    QCOMPARE(body.captured(1), HTMLUtils::colorToCss(QColor(255, 0, 0)));
    QVERIFY(body.captured(2).startsWith("../trvo_res/Images/") && body.captured(2).endsWith("harbour.png"));
    // The address is resolved from the style sheet's folder, so fr/ goes in front and the ../ in
    // the address leads back to the site root.
    QVERIFY2(QFileInfo::exists(project->generationFolderPath(PREVIEW) + "fr/" + body.captured(2)),
             qPrintable(body.captured(2)));

    const QJsonArray screens =
        screenInfos(siteText(project.get(), PREVIEW, "fr/index.html"))["screens"].toArray();
    QCOMPARE(screens.size(), 3);
    // The virtual screen carries the key of the real one it is built from, and its factor is 1440
    // / 960. The parentheses keep the macro from taking the commas between the braces as argument
    // separators.
    QCOMPARE(screens.at(2).toObject(),
             (QJsonObject{{"key", "960"}, {"width_real", 960}, {"width_virtual", 1440}, {"factor", 1.5}}));
    QCOMPARE(screens.at(0).toObject()["factor"].toDouble(), 1.0);
}

void TestPageWriter::layersAreStackedUnderThePage()
{
    GenerationTestBench bench;
    auto project = generate(bench, PREVIEW, [](Project *opened) {
        Page *home = homePage(opened);
        addComponent(home->masterTemplate(), 1);
        // The loop does not stop at the first match, so with several candidates the last one is
        // used. The fixture has to hold one, as a component is added to it straight away.
        PageTemplate *layer = nullptr;
        for (PageTemplate *candidate : opened->templates()) {
            if (!candidate->isMasterOrMasterBottom())
                layer = candidate;
        }
        home->setLayerOfKind(0, layer);
        addComponent(layer, 2);
        addComponent(home, 3);
    });
    QVERIFY(project);
    const QString css = siteText(project.get(), PREVIEW, "fr/index.css");
    // The z of a component is raised by the level it comes from: 1 on the master stays 1, 2 on the
    // layer becomes 10002 and 3 on the page becomes 50003. All three are looked for in the page's
    // own style sheet, which also holds the rules of its layers.
    for (const char *z : {"z-index:1;", "z-index:10002;", "z-index:50003;"})
        QVERIFY2(css.contains(QLatin1String(z)), z);
}

void TestPageWriter::filesOfAPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("underConstruction");
    QTest::addColumn<bool>("shop");
    QTest::addColumn<QStringList>("files");
    // The order counts, as the lists are compared as wholes: one language after the other, the
    // page before its style sheet.
    const QStringList page = {"fr/index.html", "fr/index.css", "en/index.html", "en/index.css"};
    // The notice replaces the texts but not the files, so the record has the same four entries as
    // for a finished page.
    QTest::newRow("a published page under construction: the notice and an empty style sheet")
        << LOCAL << true << false << page;
    QTest::newRow("a page under construction in a preview is generated normally")
        << PREVIEW << true << false << page;
    QTest::newRow("a shop page with clean addresses: the shop content first")
        << LOCAL << false << true << QStringList{"fr/.shop_content", "fr/index.html", "fr/index.css",
                                                 "en/.shop_content", "en/index.html", "en/index.css"};
}

void TestPageWriter::filesOfAPage()
{
    QFETCH(int, type);
    QFETCH(bool, underConstruction);
    QFETCH(bool, shop);
    QFETCH(QStringList, files);
    GenerationTestBench bench;
    auto project = generate(bench, type, [&](Project *opened) {
        homePage(opened)->pageData()->properties().setUnderConstruction(underConstruction);
        homePage(opened)->setModified();
        // The shop case needs two settings in two places: a shop item on the page and clean
        // addresses in the project.
        if (shop) {
            addShop(homePage(opened));
            opened->projectData().htaccess().setEcwidCleanUrlActivated(true);
        }
    });
    QVERIFY(project);
    QCOMPARE(recordedFiles(project.get(), type, homePage(project.get())), files);
    const QString html = siteText(project.get(), type, "fr/index.html");
    const QString css = siteText(project.get(), type, "fr/index.css");
    // A preview shows the page as it is being made, so the notice is for publications. The checks
    // below compare with this value and so also prove that the notice is absent from a normal
    // page.
    const bool notice = underConstruction && type != PREVIEW;
    QCOMPARE(html.contains("<title>Page under construction</title>"), notice);
    // The notice has a space after the comma, which the robots text of a normal page does not, so
    // this match cannot come from the page's own settings.
    QCOMPARE(html.contains("<meta name=\"robots\" content=\"noindex, nofollow\">"), notice);
    QCOMPARE(html.contains("<h1>Page TrVo under construction</h1>"), notice);
    QCOMPARE(css.isEmpty(), notice);
    QCOMPARE(html.contains("blockPagecontainer"), !notice);
    if (shop) {
        // The shop content has a base element that leads to the folder above, the site root for
        // fr/, while the page resolves its addresses from its own folder.
        QVERIFY(siteText(project.get(), type, "fr/.shop_content").contains("<base href=\"../\">\r\n"));
        QVERIFY(!html.contains("<base "));
    }
}

void TestPageWriter::phpBeginningIsLeftOutOfAPreview()
{
    GenerationTestBench bench;
    const Change withPhp = [](Project *opened) {
        HtmlCode &php = opened->projectData().phpPageBeginning();
        php.setEnabled(true);
        // The spaces and the line break around the code are there to be trimmed: the published
        // page must start with the PHP tag. Anything before it would be sent as output and could
        // keep the code from setting headers.
        php.setCode(QString(), "  <?php $greeting = 'hello'; ?>\n");
    };
    auto preview = generate(bench, PREVIEW, withPhp);
    QVERIFY(preview);
    const QString previewed = siteText(preview.get(), PREVIEW, "fr/index.php.html");
    QVERIFY(previewed.startsWith("<!doctype html>"));
    QVERIFY(!previewed.contains("<?php"));
    // The next run opens the same project folder, so this project is released first.
    preview.reset();
    auto published = generate(bench, LOCAL, withPhp);
    QVERIFY(published);
    QVERIFY(siteText(published.get(), LOCAL, "fr/index.php")
                .startsWith("<?php $greeting = 'hello'; ?><!doctype html>"));
}

void TestPageWriter::aSharedShopContentFileStaysWhileAShopPageOfItsFolderExists()
{
    GenerationTestBench bench;
    QString aboutUid;
    auto project = generate(bench, LOCAL, [&](Project *opened) {
        opened->projectData().htaccess().setEcwidCleanUrlActivated(true);
        // The shops added in this run must be saved with the project: the later runs open it again
        // and just remove them.
        for (Page *page : opened->pages()) {
            addShop(page);
            // The uid is kept rather than a pointer, because the page goes away with the project
            // before the next run.
            if (page != homePage(opened))
                aboutUid = page->uid();
        }
    });
    QVERIFY(project);
    const QString shared = project->generationFolderPath(LOCAL) + "fr/.shop_content";
    QVERIFY(QFileInfo::exists(shared));

    // One shop page loses its shop: the others still use the file.
    const auto removeShop = [](BasePage *page) {
        SmartList<DataSerializableItem> &items = page->pageData()->items();
        // Goes from the end to the start, so taking an item out does not shift those still to be
        // looked at. takeAt removes the item from the list without deleting it, hence the delete.
        for (int i = items.size() - 1; i >= 0; --i) {
            if (items[i]->className() == QLatin1String("DataItemEcwid"))
                delete items.takeAt(i);
        }
        page->setModified();
    };
    project.reset();
    project = generate(bench, LOCAL, [&](Project *opened) {
        opened->projectData().htaccess().setEcwidCleanUrlActivated(true);
        removeShop(opened->findBasePage(aboutUid));
    });
    QVERIFY(project);
    // The file belongs to the folder and not to one page: removing it with the page that lost its
    // shop would take it from the home page, which still has one.
    QVERIFY(QFileInfo::exists(shared));
    project.reset();
    project = generate(bench, LOCAL, [&](Project *opened) {
        opened->projectData().htaccess().setEcwidCleanUrlActivated(true);
        for (Page *page : opened->pages())
            removeShop(page);
    });
    QVERIFY(project);
    // With no shop page left in the folder, the run has to delete the file that the first one
    // wrote.
    QVERIFY(!QFileInfo::exists(shared));
}

void TestPageWriter::anUnwritablePageFailsTheRunAndIsGeneratedByTheNext()
{
    GenerationTestBench bench;
    QString site;
    QString failure;
    auto project = generate(
        bench, LOCAL,
        [&](Project *opened) {
            // A folder that bears the page's name stops the file from being opened for writing
            // whatever the rights of the user who runs the tests, which a read-only file would not
            // do for an administrator.
            site = opened->generationFolderPath(LOCAL);
            // A folder where the home page of one language should be written.
            QDir().mkpath(site + "fr/index.html/in the way");
        },
        &failure);
    QVERIFY(project);
    QVERIFY2(failure.contains("fr/index.html"), qPrintable(failure));
    // One failed file leaves the whole page without a record, although its other files exist, so
    // the log does not present a half-written page as done.
    QVERIFY(recordedFiles(project.get(), LOCAL, homePage(project.get())).isEmpty());
    // The other files of the page and the other pages are written.
    QVERIFY(QFileInfo::exists(site + "en/index.html"));
    QVERIFY(QFileInfo::exists(site + "fr/index.css"));
    // The folder has to go, or the next run would fail in the same way.
    QVERIFY(QDir(site + "fr/index.html").removeRecursively());
    project.reset();
    // No change is passed: the page has to be written again without having been edited since the
    // failed run.
    auto next = generate(bench, LOCAL, {}, &failure);
    QVERIFY(next);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(siteText(next.get(), LOCAL, "fr/index.html").startsWith("<!doctype html>"));
    // Four files: the page and its style sheet, in French and in English.
    QCOMPARE(recordedFiles(next.get(), LOCAL, homePage(next.get())).size(), 4);
}

void TestPageWriter::metaTextsCannotBreakTheHead()
{
    GenerationTestBench bench;
    auto project = generate(bench, LOCAL, [](Project *opened) {
        PagePropertiesDatas &properties = homePage(opened)->pageData()->properties();
        // Unescaped, this text would close the title element and start a script. It is set for fr,
        // the language of the page read below.
        properties.metaTitle().setPlainText("fr", "</title><script>document.title='x'</script>");
        // In an attribute it is the double quote that would end the value, so it has to be escaped
        // along with the angle brackets.
        properties.metaDescription().setPlainText("fr", "\"><script>alert(1)</script>");
        homePage(opened)->setModified();
    });
    QVERIFY(project);
    const QString html = siteText(project.get(), LOCAL, "fr/index.html");
    QVERIFY(html.contains(
        "<title>&lt;/title&gt;&lt;script&gt;document.title=&#39;x&#39;&lt;/script&gt;</title>"));
    QVERIFY(html.contains(
        "<meta name=\"description\" content=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">"));
}

void TestPageWriter::searchSettingsOfALanguageFolder()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    SynchronizationProjectContext run;
    // The context is filled by hand and the template's variables are read directly, so no page has
    // to be generated for this test.
    run.setGenerationType(LOCAL);
    run.setProject(project.get());
    run.setLanguages(project->langSettings(), {"fr"});
    Page *home = homePage(project.get());
    ComponentGenerationContext context(&run, home, run.languages().first());
    const PageFileLocation location(project.get(), home->pageData(), &run.languages().first(), LOCAL);
    const PageTemplateVariables variables(&context, location, {});
    const QJsonObject settings =
        QJsonDocument::fromJson(variables.values().value("TRVO_JSON_SETTINGS_SEARCH").toString().toUtf8())
            .object();
    // The search worker loads the index, and a worker resolves addresses from its own script: from
    // trvo_res/standard/search/ three steps up lead to the site root. The worker's own address is
    // meant for the page in fr/, one step below the root.
    QCOMPARE(settings["json_index"].toString(),
             QStringLiteral("../../../trvo_res/generated/trvoSearchFullText_fr.js"));
    QCOMPARE(settings["js_worker"].toString(),
             QStringLiteral("../trvo_res/standard/search/kalvenor_ft_search_worker.js"));
    QCOMPARE(settings["label_no_results"].toString(), QStringLiteral("No result found !"));
    // cacheId starts with a question mark; mid(1) drops it, as this setting holds the bare id.
    QCOMPARE(settings["hash_js"].toString(), cacheId(project.get(), GlobalConstants::TRVO_LIBS).mid(1));
    // The index's version changes with every page's words: the search
    // worker asks for the index itself, the page does not name it.
    QVERIFY(!settings.contains("hash_database"));
}

APP_TEST_MAIN(TestPageWriter)
#include "tst_pagewriter.moc"
