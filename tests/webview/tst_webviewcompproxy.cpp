/*
 * Tests the path from a page's components to the web views that show them: the page written for a
 * view, the entries handed to the script function modifyComps, the reloads set off by signals and
 * by screen or property changes, the scripts held back at load, and the addresses the views may
 * read. Most tests build a WebViewTestScene, load components, act through the proxy or a
 * singleton, and look at the result by running script in the view. Running script also starts the
 * held-back scripts, so a test that depends on the unstarted state has to check it before its
 * first script.
 */
#include "ApplicationUtils.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPageSkeleton.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectCache.h"
#include "Project/ProjectData.h"
#include "SceneFixture.h"
#include "SmtStyleText.h"
#include "SmtWebfontContainer.h"
#include "TextStreamUTF8.h"
#include "TextStyles/TextStylesCss.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebFont_GFont_Datas.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ModifyCompsEntry.h"
#include "WebSynchronization/SynchronizationProjectContext.h"
#include "WebView/EditorWebAccessManager.h"
#include "WebView/WebViewCompProxyHandler.h"
#include "WebViewTestScene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include <algorithm>
#include <memory>

namespace {

// Every key of the text, sorted (a JSON object has no key order).
QStringList jsonKeys(const QByteArray &json)
{
    // The keys are matched in the raw text instead of being taken from a parsed object, so a key
    // written twice is listed twice. Quoted words inside a value do not match, because their
    // closing quote is escaped and a backslash stands before it.
    QStringList keys;
    const QString text = QString::fromUtf8(json);
    QRegularExpression key(QStringLiteral("\"([a-z_]+)\":"));
    auto it = key.globalMatch(text);
    while (it.hasNext())
        keys << it.next().captured(1);
    keys.sort();
    return keys;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row. initTestCase runs before all of them, cleanup after every row.
class TestWebViewCompProxy : public QObject
{
    Q_OBJECT

private slots:
    // The script must be on disk before a row names it. If a view ran it, "outside" would be added
    // to the page's trace array. The file is flushed and closed when the QFile goes out of scope.
    void initTestCase()
    {
        registerWebTestComponents();
        QFile script(mOutside.filePath(QStringLiteral("outside.js")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("trace.push('outside');");
    }
    // The filter manager is a singleton, so options set by one row would still be there for the
    // next. cleanup also runs after a row that stopped at a failed check, which a reset at the end
    // of the test would not.
    void cleanup() { ManagerFilterVisibility::instance()->clear(); }

    void skeletonIsTheEditorPage_data();
    void skeletonIsTheEditorPage();
    void webFontsOfTheTextsAreLinked();
    void entryJson_data();
    void entryJson();
    void loadShowsTheComponent();
    void sceneLoadsTheViews_data();
    void sceneLoadsTheViews();
    void modifyCompsSendsTheContract_data();
    void modifyCompsSendsTheContract();
    void modifyCompsChangesTheDom();
    void reloadRequestsReachTheViews_data();
    void reloadRequestsReachTheViews();
    void styleReloadKeepsTheComponentCss();
    void batchLoadsGiveEachViewItsOwnComponent_data();
    void batchLoadsGiveEachViewItsOwnComponent();
    void screenChangeReachesTheViews_data();
    void screenChangeReachesTheViews();
    void bannerModeChangeReachesTheView();
    void filterChangesReachTheItems_data();
    void filterChangesReachTheItems();
    void heldBackScriptsStartInPageOrder_data();
    void heldBackScriptsStartInPageOrder();
    void animationPreviewPlaysInAViewLoadedWithoutItsScripts();
    void mediaGetTheirStyleSheet_data();
    void mediaGetTheirStyleSheet();
    void accessOutsideTheAllowedFoldersFails_data();
    void accessOutsideTheAllowedFoldersFails();
    void reducedPicturesOfTheOpenProjectAreAllowed();
    void pageCannotReadFilesOutsideItsFolders();

private:
    // A script outside every folder the views may read.
    QTemporaryDir mOutside;
};

void TestWebViewCompProxy::skeletonIsTheEditorPage_data()
{
    // The two flags tell editorPage which optional parts to expect. The rows have media found in
    // audio, video and iframe elements, also when written in capitals, and a menu found by class
    // names that are or begin with trvo-menu.
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("media");
    QTest::newRow("empty body") << QString() << false << false;
    QTest::newRow("component HTML") << QStringLiteral(
                                           "<div class=\"compVis_1\"><div class='comp_1'>x</div></div>")
                                    << false << false;
    QTest::newRow("non-ASCII text over several lines")
        << QStringLiteral("<p>é ✓\nzwei</p>\n") << false << false;
    QTest::newRow("a menu") << QStringLiteral("<div class=\"trvo-menunid1 trvo-menu-wrapper\"></div>") << true
                            << false;
    QTest::newRow("an audio player")
        << QStringLiteral("<div class='comp_1'><audio id=\"a\" controls class=\"trvo-audio\" ></audio></div>")
        << false << true;
    QTest::newRow("a menu of videos")
        << QStringLiteral("<div class=\"trvo-menu\"><video></video></div>") << true << true;
    QTest::newRow("a frame in a code zone")
        << QStringLiteral("<div class='comp_1'><IFRAME src='x'></IFRAME></div>") << false << true;
}

// Written with a context whose components wrote nothing: the block holds
// the text-zone style sheet, the component block is empty.
void TestWebViewCompProxy::skeletonIsTheEditorPage()
{
    QFETCH(QString, body);
    QFETCH(bool, menu);
    QFETCH(bool, media);
    WebViewTestScene fixture;
    // The generation context is given a pointer to sync, so sync is declared before it and
    // outlives it.
    SynchronizationProjectContext sync;
    sync.initForEditor();
    ComponentGenerationContext context(&sync, nullptr, GenerationPageLangContext());
    QString page;
    TextStreamUTF8 stream(&page);
    WebViewCompProxyHandler::writeEditorPage(&stream, &context, body.toUtf8());
    // The stream may still hold output, so it is flushed before page is compared.
    stream.flush();
    // The text-zone CSS is generated a second time, on its own, to serve as the expected content
    // of the text-style block.
    WebEditorInfosCSSandJavascript textZones;
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &textZones, &context, false);
    // Without this check an empty style sheet on both sides would let the comparison below pass.
    QVERIFY(textZones.css().startsWith(QLatin1String("::-webkit-scrollbar {display: none;} body {")));
    QCOMPARE(page,
             editorPage(ApplicationUtils::pathDatas(), {textZones.css(), QString(), {}, body, menu, media}));
}

// The view of a smart text links the style sheet of the web font its text uses.
void TestWebViewCompProxy::webFontsOfTheTextsAreLinked()
{
    WebViewTestScene fixture;
    // The style set further down names only the family. The "regular" in the expected link comes
    // from the font registered here with the project.
    fixture.open.data().smtWebfonts().insert(
        new WebFont_GFont_Datas(QStringLiteral("Lobster"), {QStringLiteral("regular")}));
    DataItemSmartText text;
    SmtTextBlockData block;
    block.getForceLangDatas(QStringLiteral("en")).setHtml(QStringLiteral("<p>t</p>"));
    SmtStyleText style;
    style.setFontFamily(QStringLiteral("Lobster"));
    block.styleWrapper().setLocalStyle(style);
    text.textContainer().appendBlock(block);
    SynchronizationProjectContext sync;
    sync.initForEditor();
    ComponentGenerationContext context(&sync, nullptr, GenerationPageLangContext());
    ItemGenerationContext item(&context);
    // The text is generated before the page is written: its HTML is the body handed to
    // writeEditorPage, and both calls work on the same context.
    text.generateHtml(&item);
    QString page;
    TextStreamUTF8 stream(&page);
    WebViewCompProxyHandler::writeEditorPage(&stream, &context, item.html().toUtf8());
    stream.flush();
    // The searched text stops before the index, so a second link with another number would be
    // counted too and fail the test.
    QCOMPARE(page.count(QStringLiteral("<link id=\"zqCssLink")), 1);
    QVERIFY(
        page.contains(QStringLiteral("<link id=\"zqCssLink0\" rel=\"stylesheet\" "
                                     "href=\"https://fonts.googleapis.com/css?family=Lobster:regular\" />")));
}

void TestWebViewCompProxy::entryJson_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("expectedCss");
    QTest::newRow("one line stays") << QStringLiteral(".a{color:red}") << QStringLiteral(".a{color:red}");
    // The last newline is replaced as well and nothing is trimmed, hence the space at the end of
    // the expected text.
    QTest::newRow("newlines of the block CSS become spaces")
        << QStringLiteral(".a{}\n.b{}\n") << QStringLiteral(".a{} .b{} ");
}

void TestWebViewCompProxy::entryJson()
{
    QFETCH(QString, css);
    QFETCH(QString, expectedCss);
    // The component CSS and the HTML contain newlines on purpose, to show that toJson passes them
    // through. Whoever builds an entry must put those two on one line beforehand, which
    // modifyCompsSendsTheContract checks for the proxy.
    const ModifyCompsEntry entry(QStringLiteral("comp_item_x"), css, QStringLiteral("m\nq"),
                                 QStringLiteral("<p>\n</p>"), QStringLiteral("a;b"));
    const QJsonObject object = entry.toJson();
    QCOMPARE(object.value(QStringLiteral("cl_selector")).toString(), QStringLiteral("comp_item_x"));
    QCOMPARE(object.value(QStringLiteral("css")).toString(), expectedCss);
    // Only the block CSS is put on one line by the entry itself.
    QCOMPARE(object.value(QStringLiteral("comp_media_css")).toString(), QStringLiteral("m\nq"));
    QCOMPARE(object.value(QStringLiteral("html")).toString(), QStringLiteral("<p>\n</p>"));
    QCOMPARE(object.value(QStringLiteral("gfont_links")).toString(), QStringLiteral("a;b"));
    // The count makes a member added to the entry fail here until it gets a check of its own.
    QCOMPARE(object.size(), 5);
}

void TestWebViewCompProxy::loadShowsTheComponent()
{
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("<b class='mark'>hello</b>"), QSize(200, 80));
    QVERIFY(fixture.load(item));
    QCOMPARE(
        WebViewTestScene::run(item, QStringLiteral("document.querySelector('.mark').textContent")).toString(),
        QStringLiteral("hello"));
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")), QStringLiteral("200px"));
    // The view is larger than the item by 30 pixels on each side, so the component starts 30
    // pixels into the page. The item is 200 by 80 and centred on its origin, from (-100, -40);
    // with the frame the view runs from (-130, -70) and measures 200 + 60 = 260 by 80 + 60 = 140.
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("left")), QStringLiteral("30px"));
    // Edits reach a loaded view through this function, so its presence shows that the page's
    // script file was loaded and run.
    QCOMPARE(WebViewTestScene::run(item, QStringLiteral("typeof modifyComps")).toString(),
             QStringLiteral("function"));
    // The view covers the item and the component's 30-pixel frame around it.
    QCOMPARE(item->contentItem()->webView()->geometry(), QRectF(-130, -70, 260, 140));
}

void TestWebViewCompProxy::sceneLoadsTheViews_data()
{
    QTest::addColumn<bool>("added");
    QTest::newRow("component of the page shown") << false;
    QTest::newRow("component added to the page shown") << true;
}

// Unlike the tests that call load, nothing here asks for the view to be loaded: the scene has to
// do it when it shows the page or takes in the component.
void TestWebViewCompProxy::sceneLoadsTheViews()
{
    QFETCH(bool, added);
    SceneFixture fixture;
    auto *component = new WebTestComponent;
    component->mText = QStringLiteral("<b class='mark'>shown</b>");
    component->place(QStringLiteral("1024"), QSize(200, 80), QPointF(300, 200));
    // An added component arrives after the page is shown and goes through its serialized form, as
    // a paste does. Otherwise it is put into the page data first, and showing the page creates its
    // item.
    if (added) {
        fixture.show(fixture.page);
        DragContainerObject container;
        container.objects().append(component);
        InsertionContext context(InsertionMode::Paste, fixture.project.get(), fixture.scene);
        QCOMPARE(fixture.scene->addItemsFromData(container.toString().toUtf8(), context).size(), 1);
    } else {
        fixture.page->pageData()->items().append(component);
        fixture.show(fixture.page);
    }
    const QList<PageItem *> items = fixture.scene->currentPageItems();
    QCOMPARE(items.size(), 1);
    // The load ends at some later moment, so the element is counted again and again until it
    // appears or the time runs out.
    QTRY_COMPARE_WITH_TIMEOUT(
        WebViewTestScene::run(items.first(), QStringLiteral("document.querySelectorAll('.mark').length"))
            .toInt(),
        1, TEST_WAIT_MS);
}

void TestWebViewCompProxy::modifyCompsSendsTheContract_data()
{
    // The flag is copied to ComponentRefreshContext::refresh, where true means styles only and
    // false sends the HTML too. It is easily read the other way round.
    QTest::addColumn<bool>("refreshFlag");
    QTest::newRow("full refresh sends the HTML") << false;
    QTest::newRow("styles-only refresh sends an empty html") << true;
}

void TestWebViewCompProxy::modifyCompsSendsTheContract()
{
    QFETCH(bool, refreshFlag);
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("a"), QSize(200, 80));
    QVERIFY(fixture.load(item));
    // Recording starts after the load, so the single call expected below can only be the one made
    // by modifyComps.
    WebViewTestScene::recordCalls(item);
    ComponentRefreshContext refresh;
    refresh.refresh = refreshFlag;
    QVariantList results;
    fixture.scene.webViewProxy()->modifyComps(item, refresh, [&](const QVariant &r) { results << r; });

    // The callback must have run before modifyComps returned, since its result is compared here
    // without any wait.
    QCOMPARE(results, QVariantList{true});
    const QStringList calls = WebViewTestScene::calls(item);
    QCOMPARE(calls.size(), 1);
    const QByteArray json = calls.first().toUtf8();
    // The expected names are in alphabetical order to match jsonKeys. A second entry in the array
    // would repeat all five and fail here.
    QCOMPARE(jsonKeys(json), (QStringList{"cl_selector", "comp_media_css", "css", "gfont_links", "html"}));
    const QJsonArray array = QJsonDocument::fromJson(json).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject entry = array.first().toObject();
    // A component refresh sends the id with the comp_ prefix, whereas the style reload sends the
    // bare id, as styleReloadKeepsTheComponentCss expects. The two forms must not be mixed up.
    QCOMPARE(entry.value(QStringLiteral("cl_selector")).toString(), QStringLiteral("comp_") + item->htmlId());
    const QString html = entry.value(QStringLiteral("html")).toString();
    if (refreshFlag) {
        QCOMPARE(html, QString());
    } else {
        QVERIFY(html.contains(QStringLiteral("compVis_") + item->htmlId()));
        // ModifyCompsEntry leaves newlines in the HTML and the component CSS alone, so the proxy
        // has to remove them before it builds the entry.
        QVERIFY(!html.contains(QLatin1Char('\n')));
    }
    const QString componentCss = entry.value(QStringLiteral("comp_media_css")).toString();
    QVERIFY(componentCss.contains(QStringLiteral("width:200px")));
    QVERIFY(!componentCss.contains(QLatin1Char('\n')));
}

void TestWebViewCompProxy::modifyCompsChangesTheDom()
{
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("<i class='old'>old</i>"), QSize(200, 80));
    QVERIFY(fixture.load(item));
    // The cast is unchecked and relies on the fixture's addComponent creating WebTestComponent
    // objects.
    auto *component = static_cast<WebTestComponent *>(item->dataItemBase());
    component->mText = QStringLiteral("<i class='fresh'>fresh</i>");
    // The rectangle stays centred on the item's origin: 120 by 40 starts at (-60, -20). The width
    // and height read below must follow it.
    item->setRect(QRectF(-60, -20, 120, 40));

    ComponentRefreshContext refresh;
    refresh.refresh = false;
    fixture.scene.webViewProxy()->modifyComps(item, refresh);

    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")), QStringLiteral("120px"));
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("height")), QStringLiteral("40px"));
    // The old element has to be gone, which shows that the content was replaced and not merely
    // added to.
    QCOMPARE(WebViewTestScene::run(item, QStringLiteral("document.querySelectorAll('.old').length")).toInt(),
             0);
    QCOMPARE(
        WebViewTestScene::run(item, QStringLiteral("document.querySelectorAll('.fresh').length")).toInt(), 1);
}

// Each request reaches every component's view with its whole HTML.
void TestWebViewCompProxy::reloadRequestsReachTheViews_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("reload of all components") << 0;
    QTest::newRow("language change") << 1;
}

void TestWebViewCompProxy::reloadRequestsReachTheViews()
{
    QFETCH(int, request);
    WebViewTestScene fixture;
    QList<PageItem *> items{fixture.addComponent(QStringLiteral("one"), QSize(100, 50)),
                            fixture.addComponent(QStringLiteral("two"), QSize(100, 50))};
    // The text changes only after the view has loaded, so an element of class new can be there
    // only if the view received HTML generated after the signal.
    for (PageItem *item : items) {
        QVERIFY(fixture.load(item));
        static_cast<WebTestComponent *>(item->dataItemBase())->mText = QStringLiteral("<u class='new'>n</u>");
    }
    // Signals are public functions in Qt 5, so the test can emit them on the singletons just as
    // the editor's own code would.
    if (request == 0)
        emit GuiEditorSignalConnector::instance()->requestReloadAllComponents();
    else
        emit LanguageManager::instance()->langChanged(QStringLiteral("en"));
    for (PageItem *item : items)
        QCOMPARE(
            WebViewTestScene::run(item, QStringLiteral("document.querySelectorAll('.new').length")).toInt(),
            1);
}

// The reload names the component by its class and keeps its own CSS.
void TestWebViewCompProxy::styleReloadKeepsTheComponentCss()
{
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("<i class='kept'>k</i>"), QSize(150, 60));
    QVERIFY(fixture.load(item));
    // With its scripts running, the view gets the style reload as a call to modifyComps, which can
    // be recorded. A view whose scripts are still held back loads its page again instead, as the
    // "text styles reload" row of the batch test expects.
    WebViewTestScene::recordCalls(item);

    emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();

    const QStringList calls = WebViewTestScene::calls(item);
    QCOMPARE(calls.size(), 1);
    const QJsonObject entry = QJsonDocument::fromJson(calls.first().toUtf8()).array().first().toObject();
    QCOMPARE(entry.value(QStringLiteral("cl_selector")).toString(), item->htmlId());
    // With an empty html the content is not sent again, so the element of class kept that is found
    // below must have stayed in the page since the load.
    QCOMPARE(entry.value(QStringLiteral("html")).toString(), QString());
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")), QStringLiteral("150px"));
    QCOMPARE(WebViewTestScene::run(item, QStringLiteral("document.querySelectorAll('.kept').length")).toInt(),
             1);
}

// The views of a page loaded together share the text-style block; each
// holds only its own component's rules and shows it at its own size.
void TestWebViewCompProxy::batchLoadsGiveEachViewItsOwnComponent_data()
{
    // The batch number picks what follows the first load: 0 nothing, 1 a change to screen 320, 2 a
    // reload of all components, 3 a reload of the text styles. expectedLoads is the total per
    // view, first load included: a view with held-back scripts loads its page again and reaches 2,
    // while one whose scripts run is changed by script and stays at 1. The divisor is 2 where the
    // screen change halves the components.
    QTest::addColumn<int>("batch");
    QTest::addColumn<bool>("scriptsStarted");
    QTest::addColumn<int>("expectedLoads");
    QTest::addColumn<int>("divisor");
    QTest::newRow("page shown") << 0 << false << 1 << 1;
    QTest::newRow("screen change of views loaded without their scripts") << 1 << false << 2 << 2;
    QTest::newRow("screen change of views whose scripts have started") << 1 << true << 1 << 2;
    QTest::newRow("reload of all components loaded without their scripts") << 2 << false << 2 << 1;
    QTest::newRow("reload of all components whose scripts have started") << 2 << true << 1 << 1;
    QTest::newRow("text styles reload") << 3 << false << 2 << 1;
}

void TestWebViewCompProxy::batchLoadsGiveEachViewItsOwnComponent()
{
    QFETCH(int, batch);
    QFETCH(bool, scriptsStarted);
    QFETCH(int, expectedLoads);
    QFETCH(int, divisor);
    WebViewTestScene fixture;
    const QList<QSize> sizes{QSize(100, 40), QSize(140, 60), QSize(180, 80)};
    QList<PageItem *> items;
    QList<std::shared_ptr<QSignalSpy>> loads;
    // Each spy is attached before anything loads, so that the first load is counted. The spies are
    // held by pointer because a QSignalSpy is a QObject and cannot be copied into a list.
    for (const QSize &size : sizes) {
        items << fixture.addComponent(QStringLiteral("<b class='mark'>c</b>"), size);
        loads << std::make_shared<QSignalSpy>(items.last()->contentItem()->webView(),
                                              &QGraphicsWebView::loadFinished);
    }
    // The count must match exactly, so a view that has loaded more often than expected does not
    // pass either.
    const auto allLoaded = [&](int count) {
        return std::all_of(loads.cbegin(), loads.cend(),
                           [count](const auto &spy) { return spy->count() == count; });
    };
    // This loads all three views in one batch, where other tests load a single item.
    fixture.scene.webViewProxy()->reloadAllItems();
    QTRY_VERIFY_WITH_TIMEOUT(allLoaded(1), TEST_WAIT_MS);
    // Evaluating "0" changes nothing in the page but starts its held-back scripts. The check that
    // follows also covers the other case: loading alone must leave them unstarted. qAsConst keeps
    // the loop from detaching the list.
    for (PageItem *item : qAsConst(items)) {
        if (scriptsStarted)
            WebViewTestScene::run(item, QStringLiteral("0"));
        QCOMPARE(item->contentItem()->webView()->scriptsStarted(), scriptsStarted);
    }
    if (batch == 1)
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
    else if (batch == 2)
        emit GuiEditorSignalConnector::instance()->requestReloadAllComponents();
    else if (batch == 3)
        emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
    // Where only one load is expected this passes at once, and it is the sizes read below that
    // show whether the change arrived.
    QTRY_VERIFY_WITH_TIMEOUT(allLoaded(expectedLoads), TEST_WAIT_MS);

    const QString blockScript = QStringLiteral("document.getElementById('%1').textContent");
    // From here on the test runs script in the views, which starts any scripts still held back.
    // That is why the loads are counted before this point.
    const QString textStyles =
        WebViewTestScene::run(items.first(), blockScript.arg(QStringLiteral("zqBlockDynamicCss"))).toString();
    // This makes sure there is real text in the block, as empty blocks would also be equal to each
    // other.
    QVERIFY(textStyles.contains(QLatin1String(".trvoText p")));
    for (int i = 0; i < items.size(); ++i) {
        PageItem *item = items.at(i);
        QCOMPARE(WebViewTestScene::run(item, blockScript.arg(QStringLiteral("zqBlockDynamicCss"))).toString(),
                 textStyles);
        const QString componentCss =
            WebViewTestScene::run(item, blockScript.arg(QStringLiteral("zqBlockComponentDynamicCss")))
                .toString();
        // Each view is checked against all three ids and may contain only its own. The search is
        // for plain text, so it relies on no id being part of another.
        for (PageItem *other : qAsConst(items))
            QCOMPARE(componentCss.contains(other->htmlId()), other == item);
        // On the small screen the second component, 140 by 60, must measure 70px by 30px. The
        // sizes are all even, so the integer division loses nothing.
        QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")),
                 QStringLiteral("%1px").arg(sizes.at(i).width() / divisor));
        QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("height")),
                 QStringLiteral("%1px").arg(sizes.at(i).height() / divisor));
    }
}

// A view whose page scripts have started gets the change through its
// script; one loaded without them gets its page afresh.
void TestWebViewCompProxy::screenChangeReachesTheViews_data()
{
    QTest::addColumn<bool>("scriptsStarted");
    QTest::newRow("view whose scripts have started") << true;
    QTest::newRow("view loaded without its scripts") << false;
}

void TestWebViewCompProxy::screenChangeReachesTheViews()
{
    QFETCH(bool, scriptsStarted);
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("s"), QSize(200, 80));
    QVERIFY(fixture.load(item));
    // Reading the computed width runs script in the view, and that is what brings it into the
    // started state. Without this step the view stays as the load left it, which the next check
    // confirms for both rows.
    if (scriptsStarted)
        QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")), QStringLiteral("200px"));
    QCOMPARE(item->contentItem()->webView()->scriptsStarted(), scriptsStarted);

    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));

    // The change to screen 320 halves the component: 200 by 80 becomes 100 by 40, first in the
    // item and then in the page.
    QCOMPARE(item->rect().size(), QSizeF(100, 40));
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")), QStringLiteral("100px"));
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("height")), QStringLiteral("40px"));
}

// A component made a banner spans the page in its view at once.
void TestWebViewCompProxy::bannerModeChangeReachesTheView()
{
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("b"), QSize(200, 80));
    QVERIFY(fixture.load(item));
    WebViewTestScene::recordCalls(item);
    // The properties are changed in a local copy, so nothing happens until setSpecialProperties
    // hands them back to the item.
    ItemSpecialProperties properties = item->specialProperties();
    properties.bannerMode = 1;

    item->setSpecialProperties(properties, true);

    // One recorded call means that the view was updated by the property change itself, with no
    // reload asked for by the test, and that it was not updated twice.
    QCOMPARE(WebViewTestScene::calls(item).size(), 1);
    const QString pageWidth = QStringLiteral("%1px").arg(fixture.scene.pageSize().width());
    QCOMPARE(WebViewTestScene::computed(item, QStringLiteral("width")), pageWidth);
}

void TestWebViewCompProxy::filterChangesReachTheItems_data()
{
    // The options travel as int because a test column needs a type known to the meta-type system.
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("visible");
    QTest::newRow("hidden on the screen by default") << int(FilterDisplaySettings::DEFAULT_OPTIONS) << false;
    QTest::newRow("shown when every screen's components are seen")
        << int(FilterDisplaySettings::DEFAULT_OPTIONS | FilterDisplaySettings::FilterSeeAllScreens) << true;
}

void TestWebViewCompProxy::filterChangesReachTheItems()
{
    QFETCH(int, options);
    QFETCH(bool, visible);
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("f"), QSize(100, 50));
    // The component is hidden in its record for screen 1024. The item takes this over in
    // loadGeometry, so that call has to come after the change.
    static_cast<WebTestComponent *>(item->dataItemBase())->record(QStringLiteral("1024"))->setVisible(false);
    item->loadGeometry();
    // The item is first made visible, although its record hides it. The row that expects it hidden
    // then depends on the second setOptions call and cannot pass on the starting state.
    ManagerFilterVisibility::instance()->setOptions(FilterDisplaySettings::FilterSeeAllScreens);
    QVERIFY(item->isVisible());

    ManagerFilterVisibility::instance()->setOptions(options);

    // The content item holds the web view, so its visibility is checked as well as that of the
    // page item.
    QCOMPARE(item->isVisible(), visible);
    QCOMPARE(item->contentItem()->isVisible(), visible);
}

void TestWebViewCompProxy::heldBackScriptsStartInPageOrder_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("trace");
    const QString data = ApplicationUtils::pathDatas();
    // The way out climbs one step for each slash in the data path. With "/a/b/" there are three,
    // so three steps up from "/a/b/editor/" pass b and a and reach the root. mid(1) then drops the
    // leading slash of the outside path, as the steps already end in one.
    const QString outside = mOutside.filePath(QStringLiteral("outside.js"));
    // From the data folder up to the root, then down to the outside script.
    const QString wayOut = data + QStringLiteral("editor/") +
                           QStringLiteral("../").repeated(data.count(QLatin1Char('/'))) + outside.mid(1);
    // The second script needs the array made by the first; run in the other order, it would find
    // no trace to push to.
    QTest::newRow("inline scripts, in page order")
        << QStringLiteral("<script>window.trace = ['first'];</script><p>x</p><script>trace.push('second');"
                          "</script>")
        << QStringLiteral("first,second");
    // The page's script appends to whatever trace it finds, so if the component's script had run
    // the result would be "component,page".
    QTest::newRow("a script of a component's own HTML does not run")
        << QStringLiteral("<div class='compVis_0'><script>window.trace = ['component'];</script></div>"
                          "<script>window.trace = (window.trace || []).concat(['page']);</script>")
        << QStringLiteral("page");
    // The inline script sees modifyComps as a function only if the file named before it has
    // already been loaded and run.
    QTest::newRow("script of the data folder")
        << QStringLiteral("<script src='%1'></script><script>window.trace = [typeof modifyComps];</script>")
               .arg(QUrl::fromLocalFile(data + QStringLiteral("editor/zq_readonly_injection_v1.js"))
                        .toString())
        << QStringLiteral("function");
    // The outside script pushes onto the same array, so the trace would read "inline,outside" if
    // the view had loaded it.
    const QString afterInline =
        QStringLiteral("<script>window.trace = ['inline'];</script><script src='%1'></script>");
    QTest::newRow("script outside the allowed folders")
        << afterInline.arg(QUrl::fromLocalFile(outside).toString()) << QStringLiteral("inline");
    // This address begins inside the data folder and leaves it only through its ../ steps, so
    // comparing the start of the path is not enough to refuse it.
    QTest::newRow("script reached by a way out of the data folder")
        << afterInline.arg(QStringLiteral("file://") + wayOut) << QStringLiteral("inline");
}

// A page loaded without its scripts runs them before the first script
// evaluated in the view, reading only what the views may read.
void TestWebViewCompProxy::heldBackScriptsStartInPageOrder()
{
    QFETCH(QString, html);
    QFETCH(QString, trace);
    WebViewTestScene fixture;
    GraphicsWebView *view =
        fixture.addComponent(QStringLiteral("v"), QSize(100, 50))->contentItem()->webView();
    QSignalSpy finished(view, &QGraphicsWebView::loadFinished);
    view->setEditorPage(html);
    // The load may already end inside setEditorPage, and wait() notices only signals that come
    // after it is called, so the count is looked at first.
    QVERIFY(finished.count() > 0 || finished.wait(TEST_WAIT_MS));

    // This is the first script evaluated in the view, so it is what makes the held-back scripts
    // run. join() puts commas between the entries, as in "first,second".
    QCOMPARE(view->runScript(QStringLiteral("trace.join()")).toString(), trace);
}

// The animation preview of the inspector plays in a view whose scripts
// were held back at load and whose page was written without the animations:
// the preview brings them, once.
void TestWebViewCompProxy::animationPreviewPlaysInAViewLoadedWithoutItsScripts()
{
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(QStringLiteral("a"), QSize(100, 50));
    QVERIFY(fixture.load(item));
    GraphicsWebView *view = item->contentItem()->webView();
    const QString sheets = QStringLiteral("link[href$=\"animate.min.css\"]");
    // The elements are counted through QWebFrame and not by script, because a script would start
    // the held-back ones and spoil the state that the next line checks.
    QCOMPARE(view->page()->mainFrame()->findAllElements(sheets).count(), 0);
    QVERIFY(!view->scriptsStarted());
    ComponentRefreshContext refresh;
    refresh.refresh = false;
    refresh.injection.animation.setEnabled(true);
    refresh.injection.animation.setEffect(QStringLiteral("fadeIn"));

    // The second round plays the preview in a view that already has the style sheet. The count
    // after the loop shows that it was not linked again.
    for (int i = 0; i < 2; ++i) {
        fixture.scene.webViewProxy()->modifyComps(item, refresh);
        QTRY_VERIFY_WITH_TIMEOUT(
            WebViewTestScene::run(
                item, QStringLiteral("document.querySelector('.comp_%1').className").arg(item->htmlId()))
                .toString()
                .contains(QStringLiteral("animated")),
            TEST_WAIT_MS);
        // The class can be set before the style sheet has loaded, while the animation name appears
        // only once the sheet's rules apply. Both are therefore waited for.
        QTRY_COMPARE_WITH_TIMEOUT(WebViewTestScene::computed(item, QStringLiteral("-webkit-animation-name")),
                                  QStringLiteral("fadeIn"), TEST_WAIT_MS);
    }
    QCOMPARE(view->page()->mainFrame()->findAllElements(sheets).count(), 1);
}

// The media style sheet lays out the players, videos and frames of the
// views that show them, whether written with the page or brought by an
// edit; it goes before the text-style block, as in a written page.
void TestWebViewCompProxy::mediaGetTheirStyleSheet_data()
{
    // loaded is the component's text when its page is written, edited the text sent afterwards by
    // modifyComps. In the first row both hold a video, so the edit must not bring the sheet a
    // second time.
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("edited");
    QTest::newRow("in the loaded page")
        << QStringLiteral("<video></video>") << QStringLiteral("<video></video>");
    QTest::newRow("brought by an edit") << QStringLiteral("text") << QStringLiteral("<video></video>");
}

void TestWebViewCompProxy::mediaGetTheirStyleSheet()
{
    QFETCH(QString, loaded);
    QFETCH(QString, edited);
    WebViewTestScene fixture;
    PageItem *item = fixture.addComponent(loaded, QSize(200, 80));
    QVERIFY(fixture.load(item));
    static_cast<WebTestComponent *>(item->dataItemBase())->mText = edited;
    ComponentRefreshContext refresh;
    refresh.refresh = false;
    fixture.scene.webViewProxy()->modifyComps(item, refresh);
    // The sheet an edit brings loads as the page's own did, a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(
        WebViewTestScene::run(item,
                              QStringLiteral("getComputedStyle(document.querySelector('video')).display"))
            .toString(),
        QStringLiteral("block"), TEST_WAIT_MS);
    QCOMPARE(WebViewTestScene::run(
                 item, QStringLiteral("document.querySelectorAll('link[href$=\"trvo-multimedia.css\"]')"
                                      ".length"))
                 .toInt(),
             1);
    // The media need their player script as well as the sheet. If the script were missing, the
    // expression would fail and not yield "function".
    QCOMPARE(WebViewTestScene::run(item, QStringLiteral("typeof TrvoPlyrAudio.init")).toString(),
             QStringLiteral("function"));
    // The position matters because, between CSS rules of equal weight, the later one wins: with
    // the media sheet first, the text styles keep the last word.
    QVERIFY(WebViewTestScene::run(item, QStringLiteral("document.getElementById('zqBlockDynamicCss')"
                                                       ".previousElementSibling.getAttribute('href')"))
                .toString()
                .endsWith(QStringLiteral("/trvo-multimedia.css")));
}

void TestWebViewCompProxy::accessOutsideTheAllowedFoldersFails_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");
    const QString data = ApplicationUtils::pathDatas();
    const auto get = int(QNetworkAccessManager::GetOperation);
    QTest::newRow("editor script") << get << QUrl::fromLocalFile(data + "editor/zq_readonly_injection_v1.js")
                                   << true;
    // The data path begins and ends with a slash, so joining it this way doubles the separator at
    // both ends. The file must still be recognised as lying in the data folder.
    QTest::newRow("data file written with a doubled separator")
        << get << QUrl(QStringLiteral("file:///") + data + "/www/trvo_res/standard/css/trvo-common.css")
        << true;
    // The first ../ only goes back from editor to the data folder; it is the second that leaves
    // it.
    QTest::newRow("way out of the data folder")
        << get << QUrl::fromLocalFile(data + "editor/../../CMakeLists.txt") << false;
    QTest::newRow("system file") << get << QUrl::fromLocalFile(QStringLiteral("/etc/passwd")) << false;
    // Lying in the data folder is not enough: a file that does not exist is refused too.
    QTest::newRow("missing data file") << get << QUrl::fromLocalFile(data + "editor/none.js") << false;
    QTest::newRow("web font style sheet")
        << get << QUrl(QStringLiteral("https://fonts.googleapis.com/css?family=Lato")) << true;
    QTest::newRow("post to a web address")
        << int(QNetworkAccessManager::PostOperation) << QUrl(QStringLiteral("https://example.com/")) << false;
    QTest::newRow("compiled-in resource") << get << QUrl(QStringLiteral("qrc:/components/html.png")) << false;
    QTest::newRow("ftp") << get << QUrl(QStringLiteral("ftp://127.0.0.1/x")) << false;
}

void TestWebViewCompProxy::accessOutsideTheAllowedFoldersFails()
{
    QFETCH(int, operation);
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);
    // The rule is asked directly, without a view or a page load, and the operation is turned back
    // from the int of its column.
    QCOMPARE(EditorWebAccessManager::isAllowed(QNetworkAccessManager::Operation(operation), url), allowed);
}

// A style sheet of the data folder applies; one outside every allowed folder does not.
void TestWebViewCompProxy::pageCannotReadFilesOutsideItsFolders()
{
    QTemporaryDir outside;
    QFile sheet(outside.filePath(QStringLiteral("outside.css")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write(".probe { border-top: 7px solid black; }");
    // The sheet is closed before the page loads so that its rule is really on disk. An unwritten
    // file would also give the 0px expected below, and the test would prove nothing.
    sheet.close();
    WebViewTestScene fixture;
    // The second paragraph is the counter-check: its position comes from a sheet of the data
    // folder. Without it, a view that applied no style sheets at all would pass.
    const QString link =
        QStringLiteral(
            "<link rel='stylesheet' href='%1'/><p class='probe'>p</p><p class='trvo-carousel'>c</p>")
            .arg(QUrl::fromLocalFile(sheet.fileName()).toString());
    PageItem *item = fixture.addComponent(link, QSize(100, 50));
    QVERIFY(fixture.load(item));
    const QString probe = QStringLiteral("getComputedStyle(document.querySelector('.%1')).%2");
    QCOMPARE(
        WebViewTestScene::run(item, probe.arg(QStringLiteral("trvo-carousel"), QStringLiteral("position")))
            .toString(),
        QStringLiteral("relative"));
    // A paragraph has no border unless a rule gives it one, so its width computes to 0px; 7px
    // would mean that the outside sheet had been read.
    QCOMPARE(WebViewTestScene::run(item, probe.arg(QStringLiteral("probe"), QStringLiteral("borderTopWidth")))
                 .toString(),
             QStringLiteral("0px"));
}

void TestWebViewCompProxy::reducedPicturesOfTheOpenProjectAreAllowed()
{
    // The editor shows a reduced copy of a large picture in place of the
    // picture: the copy lies in the project's cache folder.
    SceneFixture fixture;
    // QFINDTESTDATA searches relative to the test's source and build folders and gives an empty
    // string when the picture is not found.
    const QString source = QFINDTESTDATA("../data/pictures/huge-6000x6000.png");
    const QString copy = fixture.project->cache()->reducedImagePath(source);
    // If the cache returned the picture's own path, the check below would be about the source's
    // folder and not about the cache folder.
    QVERIFY(copy != source);
    QVERIFY(
        EditorWebAccessManager::isAllowed(QNetworkAccessManager::GetOperation, QUrl::fromLocalFile(copy)));
}

EDITOR_TEST_MAIN(TestWebViewCompProxy)
#include "tst_webviewcompproxy.moc"
