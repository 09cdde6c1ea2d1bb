/*
 * Paints single component web views into images and checks their pixels, without going through a
 * screen. The data function makes one row per pair of component and refresh kind, passing only an
 * index and a number. The test then rebuilds the component list, puts all of it on a page, waits
 * until no view is loading, applies the refresh and compares one view with a stored picture. A
 * second test reads a few pixels of one view to see that the page colour comes through. Both rely
 * on the page having finished loading before rendering is called.
 */
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"
#include "WebView/WebViewCompProxyHandler.h"
#include "WebViewTestScene.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWebPage>

#include <algorithm>

namespace {

// What happens between loading and taking the picture. The golden file is the same for all three,
// so a refresh must leave the pixels unchanged.
enum Refresh { AS_LOADED, ITEM_STYLES, EVERY_STYLE };

// What the components of the page write, by name: the kinds of content the
// site's components show, each with the site's style sheets that apply to it.
struct ShownComponent
{
    // Gives the test row its title and, through goldenName, the golden picture its file name;
    // changing it means renaming that picture too.
    QString name;
    QString html;
};

// pictureUrl goes into the picture entry alone, so names and order are the same for every
// argument. The data function depends on this: it passes an empty string and hands on indexes into
// the list.
QList<ShownComponent> shownComponents(const QString &pictureUrl)
{
    // The scripted entries start from text such as "before", or from an empty paragraph, so a
    // script that did not run gives a different picture. The noscript entry works the other way
    // round: its red line would appear only with scripts off.
    return {
        {QStringLiteral("heading and paragraph"),
         QStringLiteral("<h1>Fresh bread</h1><p>Baked <b>every morning</b> with <i>local</i> flour, "
                        "<a href='#'>see the shop</a>.</p><ul><li>rye</li><li>spelt</li></ul>")},
        {QStringLiteral("menu bar"),
         QStringLiteral("<div class='trvo-menu-wrapper'><nav class='trvo-menu'>"
                        "<ul class='trvo-menu-frame-main'>"
                        "<li><a class='trvo-menu-item' style='padding:0 12px;background:#2d6a4f;color:#fff'>"
                        "Home</a></li>"
                        "<li><a class='trvo-menu-item' style='padding:0 12px'>Shop</a>"
                        "<ul class='trvo-menu-frame'><li><a class='trvo-menu-item'>Cakes</a></li></ul></li>"
                        "</ul></nav></div>")},
        {QStringLiteral("picture of the project"),
         QStringLiteral("<img class='trvo-img-picture' src='%1' style='left:20px;top:10px;width:160px;"
                        "height:90px'/>")
             .arg(pictureUrl)},
        {QStringLiteral("button"),
         QStringLiteral("<div class='cont-button' style='width:100%;height:100%;border-radius:12px'>"
                        "<div class='inner-box' style='background:linear-gradient(#f4a261,#e76f51)'></div>"
                        "<div class='text_content-wrap' style='margin:auto'><span class='text_content' "
                        "style='color:#fff;font-size:20px'>Order now</span></div></div>")},
        {QStringLiteral("form fields"),
         QStringLiteral(
             "<input class='trvo-form-input' value='Your name' style='width:200px'/><br/>"
             "<textarea class='trvo-form-input trvo-form-textarea' rows='2'>A message</textarea>")},
        {QStringLiteral("slideshow frame"),
         QStringLiteral("<div class='trvo-carousel' style='height:120px;background:#264653'>"
                        "<div class='slides' style='border:4px dashed #e9c46a'></div></div>")},
        {QStringLiteral("text written by a script of its own"),
         QStringLiteral("<p id='says'>before</p><script>document.getElementById('says').textContent = "
                        "'written by the script';</script>")},
        {QStringLiteral("text changed by an event handler"),
         QStringLiteral("<p id='told'>before</p><img src='missing.png' alt='' onerror=\"document."
                        "getElementById('told').textContent = 'changed by the handler'\"/>")},
        {QStringLiteral("embedded document with a script"),
         QStringLiteral("<iframe style='width:200px;height:60px;border:1px solid #999' srcdoc=\"<p id=f>"
                        "</p><script>document.getElementById('f').textContent = 'framed text'</script>\">"
                        "</iframe>")},
        {QStringLiteral("text kept for pages without scripts"),
         QStringLiteral(
             "<noscript><p style='color:red'>scripts are off</p></noscript><p>scripts are on</p>")},
    };
}

// A picture with colours in every pixel row, written into the project's folder.
QString writePicture(const QString &path)
{
    // The factors keep each channel within 0 to 255: the last column gives 63 * 4 = 252 and the
    // last row 35 * 7 = 245. At 64 by 36 the picture has the same proportions as the 160 by 90 box
    // it is shown in.
    QImage picture(64, 36, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 7, 128));
    }
    picture.save(path);
    return path;
}

// The view's page is loading while its Stop action is enabled.
bool isLoading(GraphicsWebView *view)
{
    return view->pageAction(QWebPage::Stop)->isEnabled();
}

// What the item's web view shows over a background of the given colour.
QImage rendering(PageItem *item, const QColor &background = Qt::white)
{
    // The view is painted directly, so neither the page nor neighbouring components get into the
    // image; the fill stands in for whatever lies beneath.
    GraphicsWebView *view = item->contentItem()->webView();
    QImage image(view->size().toSize(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // A bare style option has an empty exposed rectangle, so it is set to the whole view to ask
    // for all of it to be painted.
    option.exposedRect = view->boundingRect();
    view->paint(&painter, &option, nullptr);
    return image;
}

QString goldenName(const QString &component)
{
    // Works on a copy because replace changes the string in place; "menu bar" becomes
    // "menu_bar.png".
    return QString(component).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png");
}

} // namespace

// Holds no state of its own: each test run builds a fresh SceneFixture, so the rows do not depend
// on one another's pages.
class TestWebViewRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerWebTestComponents(); }

    void componentsShowTheirGoldenRendering_data();
    void componentsShowTheirGoldenRendering();
    void theViewLetsThePageShowAroundItsContent();
};

void TestWebViewRendering::componentsShowTheirGoldenRendering_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("refresh");
    // Only the names and the count are used here, so no picture file is needed yet.
    const QList<ShownComponent> components = shownComponents(QString());
    for (int i = 0; i < components.size(); ++i) {
        const QByteArray name = components.at(i).name.toUtf8();
        // Ten components with three refresh kinds give thirty rows. The enum value is cast because
        // the column is declared as int.
        QTest::addRow("%s, as loaded", name.constData()) << i << int(AS_LOADED);
        QTest::addRow("%s, after its styles refresh", name.constData()) << i << int(ITEM_STYLES);
        QTest::addRow("%s, after every style is reloaded", name.constData()) << i << int(EVERY_STYLE);
    }
}

// The page is opened on the scene as the editor opens it; each component's
// view shows exactly its golden picture, and still does once the editor has
// refreshed the component's styles (as the resize handles do) or reloaded
// every view's styles (as a change of the project's text styles does).
void TestWebViewRendering::componentsShowTheirGoldenRendering()
{
    QFETCH(int, index);
    QFETCH(int, refresh);
    SceneFixture fixture;
    const QString picture = writePicture(fixture.dir.filePath(QStringLiteral("picture.png")));
    // The page needs a URL in the src attribute, so the file path is converted first. The picture
    // lives in the fixture's folder and is written before the page is shown.
    const QList<ShownComponent> components = shownComponents(QUrl::fromLocalFile(picture).toString());
    QList<WebTestComponent *> placed;
    for (int i = 0; i < components.size(); ++i) {
        auto *component = new WebTestComponent;
        component->mText = components.at(i).html;
        // Lays the components out three to a row: 320 across leaves 60 between components 260
        // wide, and 220 down leaves 80 between components 140 high. Index 4, for example, lands at
        // 200 + 320 = 520 and 120 + 220 = 340.
        component->place(QStringLiteral("1024"), QSize(260, 140),
                         QPointF(200 + (i % 3) * 320, 120 + (i / 3) * 220));
        fixture.page->pageData()->items().append(component);
        placed << component;
    }
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(placed.at(index));
    QVERIFY(item);
    const QList<PageItem *> items = fixture.scene->currentPageItems();
    // Looks at every item on the page, not just the one under test, and is evaluated afresh at
    // each poll of the waits below.
    const auto loaded = [&]() {
        return std::none_of(items.begin(), items.end(),
                            [](PageItem *shown) { return isLoading(shown->contentItem()->webView()); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), TEST_WAIT_MS);

    // No wait follows this refresh, unlike the reload below: the picture is taken from what the
    // view holds as soon as the call returns.
    if (refresh == ITEM_STYLES)
        fixture.scene->webViewProxy()->refreshItemStyles(item);
    if (refresh == EVERY_STYLE) {
        emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), TEST_WAIT_MS);
    }
    const QImage actual = rendering(item);
    const QString name = goldenName(components.at(index).name);
    // A golden file that cannot be found gives a null image, which differs from the rendering. A
    // newly added component therefore fails at first and leaves its picture in the kept folder.
    const QImage golden(QFINDTESTDATA(QStringLiteral("../data/webview/") + name));
    // Images of different formats never compare equal, so the loaded file is brought to the
    // rendering's format first. The comparison is exact: one differing pixel fails the row.
    if (actual != golden.convertToFormat(actual.format())) {
        QTemporaryDir kept;
        // QFAIL returns from the function, and the directory object would otherwise delete the
        // saved picture on its way out.
        kept.setAutoRemove(false);
        actual.save(kept.filePath(name));
        QFAIL(qPrintable(QStringLiteral("The rendering differs from the golden picture; it is kept in ") +
                         kept.filePath(name)));
    }
}

// A component's view reaches past the component on every side (for its
// shadows and outlines): what lies under it, the page's colour or another
// component, still shows where the component draws nothing.
void TestWebViewRendering::theViewLetsThePageShowAroundItsContent()
{
    SceneFixture fixture;
    auto *component = new WebTestComponent;
    // Without a margin the coloured band starts at the component's top edge, and its single line
    // of text leaves the lower part of the component undrawn.
    component->mText = QStringLiteral("<p style='margin:0;background:#e76f51'>text</p>");
    component->place(QStringLiteral("1024"), QSize(260, 140), QPointF(300, 200));
    fixture.page->pageData()->items().append(component);
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(component);
    QVERIFY(item);
    QTRY_VERIFY_WITH_TIMEOUT(!isLoading(item->contentItem()->webView()), TEST_WAIT_MS);

    // Differs from both white and the paragraph's colour, so a view that filled its own background
    // could not pass for a transparent one.
    const QColor pageColour(0x33, 0x66, 0xcc);
    const QImage shown = rendering(item, pageColour);
    // The view's origin is not the item's, as the view reaches past it, so the centre is mapped
    // into view coordinates, which are also the pixel coordinates of the image.
    const QPoint inside =
        item->contentItem()->webView()->mapFromItem(item, item->boundingRect().center()).toPoint();
    // Two opposite corners, each two pixels in from the edges, lie in the border the view adds
    // around the component.
    QCOMPARE(QColor(shown.pixel(2, 2)), pageColour);
    QCOMPARE(QColor(shown.pixel(shown.width() - 3, shown.height() - 3)), pageColour);
    QCOMPARE(QColor(shown.pixel(inside)), pageColour);
    // The centre is 70 below the top of a component 140 high, so going up 70 and down 5 lands five
    // pixels inside the paragraph's band. Horizontally it is mid-component, well to the right of
    // the short text. This shows that the view did paint, which the page colour checks alone would
    // not.
    QCOMPARE(QColor(shown.pixel(inside.x(), inside.y() - 70 + 5)), QColor(0xe7, 0x6f, 0x51));
}

// The moc include has to come after the class, since a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled in the same unit.
EDITOR_TEST_MAIN(TestWebViewRendering)
#include "tst_webviewrendering.moc"
