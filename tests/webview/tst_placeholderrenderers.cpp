/*
 * Checks what the editor paints for components it shows as placeholders, by rendering into
 * transparent images and measuring the pixels that result. Most tests go through paint(), which
 * calls a renderer directly with a context naming an item centred on the image; expected
 * rectangles are therefore in item coordinates, with the origin in the middle. One test instead
 * renders a whole scene, to check that a page item calls its component's renderer and names itself
 * in the context. Project and current page are global state, so tests set them before they paint.
 */
#include "ColorUtils.h"
#include "ComponentItems/Audio/RendererAudio.h"
#include "ComponentItems/Ecwid/EcwidRenderer.h"
#include "ComponentItems/HtmlCode/RendererHtml.h"
#include "ComponentItems/Video/RendererVideo.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "OpenTestProject.h"
#include "PaintedPixels.h"
#include "PlacedComponent.h"
#include "Project/BasePage.h"
#include "TestComponent.h"

#include <QPainter>

namespace {

// The images start fully transparent, so any alpha above 0 was left by a renderer.
bool isPainted(const QColor &c)
{
    return c.alpha() > 0;
}

// Records each paint and the item the context named during it.
class RecordingRenderer : public ItemRenderer
{
public:
    // Draws nothing: the list alone shows how often the renderer ran and for which item, a null
    // entry meaning that the context named none.
    void render(QPainter *, RendererContext *context) override { painted.append(context->item()); }
    QList<GraphicsItemEditor *> painted;
};

// A component with its own renderer and content state.
class RenderedComponent : public TestComponent
{
    S_OBJECT(RenderedComponent)
public:
    ItemRenderer *renderer() override { return &mRenderer; }
    ContentState contentState(const LangKey &) const override { return mState; }

    // Public, so that a test can read the recorded paints and set the state directly.
    RecordingRenderer mRenderer;
    ContentState mState = ContentState::Normal;
};

} // namespace

class TestPlaceholderRenderers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so the class ids exist by the time a component is
        // placed.
        registerTestComponents();
        Serializable::initClassIdOf<RenderedComponent>(QStringLiteral("RenderedComponent"));
    }
    void pageItemPaintsThroughTheRenderer_data();
    void pageItemPaintsThroughTheRenderer();
    void centredPixmap_data();
    void centredPixmap();
    void audioBand_data();
    void audioBand();
    void videoOutline();
    void htmlDebugNotice_data();
    void htmlDebugNotice();
    void onlineShopColour_data();
    void onlineShopColour();
    void onlineShopOfAnySize_data();
    void onlineShopOfAnySize();
    void nothingOutsideAPageItem();

private:
    // Paints with the renderer into a transparent 800 x 400 image whose centre
    // is the origin of a page item of that size.
    QImage paint(ItemRenderer *renderer, const QSizeF &size, PageItem *item = nullptr);
};

// Item coordinates (x, y) land on image pixel (400 + x, 200 + y). Without an item the method makes
// one that lives until it returns; a given item stays with the caller, but its rectangle is
// replaced.
QImage TestPlaceholderRenderers::paint(ItemRenderer *renderer, const QSizeF &size, PageItem *item)
{
    std::unique_ptr<PageItem> own;
    if (!item) {
        own = std::make_unique<PageItem>();
        item = own.get();
    }
    item->setRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    // The context has no scene, so the renderer has only the item to work from.
    RendererContext context(nullptr);
    context.setItem(item);
    QImage image(800, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(400, 200);
    renderer->render(&painter, &context);
    return image;
}

// A renderer that draws only the shared centred picture.
class CentredPixmapRenderer : public ItemRenderer
{
public:
    // The pixmap is opaque red, so the painted pixels are exactly the area it was drawn in.
    explicit CentredPixmapRenderer(const QSize &size) : mPixmap(size) { mPixmap.fill(Qt::red); }
    void render(QPainter *painter, RendererContext *context) override
    {
        drawCenteredPixmap(painter, mPixmap, context);
    }

private:
    QPixmap mPixmap;
};

// The 400 x 200 picture must fit 100 - 2 * 5 = 90 pixels each way, which gives 90 x 45. The 100 x
// 200 picture has 290 x 50 to fit into, so its height decides and it becomes 25 x 50. Odd sizes
// put the corner on a half pixel, for example -22.5, and the expected rectangles start at -22.
void TestPlaceholderRenderers::centredPixmap_data()
{
    QTest::addColumn<QSizeF>("item");
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("a small picture keeps its size")
        << QSizeF(100, 100) << QSize(20, 10) << QRect(-10, -5, 20, 10);
    QTest::newRow("a large picture fits 5 pixels inside")
        << QSizeF(100, 100) << QSize(400, 200) << QRect(-45, -22, 90, 45);
    QTest::newRow("a tall picture in a wide item")
        << QSizeF(300, 60) << QSize(100, 200) << QRect(-12, -25, 25, 50);
}

void TestPlaceholderRenderers::centredPixmap()
{
    QFETCH(QSizeF, item);
    QFETCH(QSize, pixmap);
    QFETCH(QRect, drawn);
    CentredPixmapRenderer renderer(pixmap);
    const QImage image = paint(&renderer, item);
    QCOMPARE(matchingRect(image, isPainted), drawn);
}

// An item 600 wide starts at -300; the clip begins at -299 and the 200 wide band ends at -100,
// which leaves 199 columns. At a width of 150 the clip cuts both sides, 150 - 2 = 148, and at a
// height of 30 it leaves 30 - 2 = 28 rows.
void TestPlaceholderRenderers::audioBand_data()
{
    QTest::addColumn<QSizeF>("item");
    QTest::addColumn<QRect>("band");
    // The player picture is 400 x 40: the bar is 200 x 20, the band 200 x 54.
    QTest::newRow("band as wide as the bar, at the left edge, clipped 1 pixel inside")
        << QSizeF(600, 100) << QRect(-299, -27, 199, 54);
    QTest::newRow("a narrow item clips the band 1 pixel inside")
        << QSizeF(150, 100) << QRect(-74, -27, 148, 54);
    QTest::newRow("a low item clips its height") << QSizeF(600, 30) << QRect(-299, -14, 199, 28);
}

void TestPlaceholderRenderers::audioBand()
{
    QFETCH(QSizeF, item);
    QFETCH(QRect, band);
    RendererAudio renderer;
    const QImage image = paint(&renderer, item);
    QCOMPARE(matchingRect(image, isPainted), band);
}

void TestPlaceholderRenderers::videoOutline()
{
    RendererVideo renderer;
    const QImage image = paint(&renderer, QSizeF(200, 100));
    const QColor colour = ColorUtils::bootstrapColorText(1);
    // The item covers columns 300 to 500 and rows 150 to 250 of the image, so these two pixels lie
    // on its left and top edges.
    QCOMPARE(image.pixelColor(400 - 100, 200).rgb(), colour.rgb());
    QCOMPARE(image.pixelColor(400, 200 - 50).rgb(), colour.rgb());
    // The tinted picture lies in the middle.
    QVERIFY(matchingRect(image, [&](const QColor &c) {
                return c.alpha() > 0 && c.rgb() == colour.rgb();
            }).contains(QRect(-20, -10, 40, 20)));
}

void TestPlaceholderRenderers::htmlDebugNotice_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("debug mode off: picture and outline only") << false;
    QTest::newRow("debug mode on: white veil") << true;
}

void TestPlaceholderRenderers::htmlDebugNotice()
{
    QFETCH(bool, debug);
    OpenTestProject open;
    // Set before the paint, because the renderer is given no debug flag: the item and the context
    // do not carry it.
    open.data().debugSettings().setEnabled(debug);
    RendererHtml renderer;
    const QImage image = paint(&renderer, QSizeF(300, 200));
    // A point between the outline and the picture.
    const QColor corner = image.pixelColor(400 - 140, 200 - 90);
    // The point is 10 pixels inside the left and top edges. It stays transparent without the veil,
    // so its alpha alone tells the two modes apart.
    QCOMPARE(corner.alpha() > 0, debug);
    if (debug)
        QCOMPARE(corner.red(), 255);
}

// An opacity of 40 % gives an alpha of 0.4 * 255 = 102 on the transparent image.
void TestPlaceholderRenderers::onlineShopColour_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("onTemplate");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("alpha");
    QTest::newRow("plain") << false << false << QStringLiteral("#2980b9") << 255;
    QTest::newRow("selected") << true << false << QStringLiteral("#3498db") << 255;
    QTest::newRow("on a template layer: 40 % opacity") << false << true << QStringLiteral("#2980b9") << 102;
}

void TestPlaceholderRenderers::onlineShopColour()
{
    QFETCH(bool, selected);
    QFETCH(bool, onTemplate);
    QFETCH(QString, colour);
    QFETCH(int, alpha);
    Scene scene(nullptr);
    BasePage current(nullptr);
    PageData shown;
    current.setPageData(&shown);
    ManagerCurrentPage::instance()->setCurrentPagePointer(&current);
    PageTemplateData layer;
    auto *item = new PageItem;
    // The item counts as lying on a template layer when its page is not the current one but the
    // template. The cast gives both branches of the conditional a common pointer type.
    item->pageContext().setPage(onTemplate ? static_cast<BasePageData *>(&layer) : &shown,
                                ItemPageContext::LAYER_PAGE);
    // The scene takes ownership of the item.
    scene.addItem(item);
    item->setSelected(selected);
    EcwidRenderer renderer;
    const QImage image = paint(&renderer, QSizeF(100, 100), item);
    // Reset before the checks, since a failing check returns at once and would leave the global
    // pointer on a local page that is gone.
    ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    // Above the shade and inside the white rim.
    const QColor pixel = image.pixelColor(400, 200 - 25);
    QCOMPARE(pixel.alpha(), alpha);
    // The image format stores colours without multiplying them by alpha, so the half-transparent
    // row compares with the plain colour too; the tolerance of 2 covers rounding.
    QColor expected(colour);
    QVERIFY2(qAbs(pixel.red() - expected.red()) <= 2 && qAbs(pixel.green() - expected.green()) <= 2 &&
                 qAbs(pixel.blue() - expected.blue()) <= 2,
             qPrintable(pixel.name()));
    // The white cart in the centre.
    QCOMPARE(matchingRect(image,
                          [](const QColor &c) { return c.alpha() == 255 && c.rgb() == qRgb(255, 255, 255); })
                 .intersects(QRect(-9, -9, 18, 18)),
             true);
}

// The state travels as an int and is cast back to ContentState in the test.
void TestPlaceholderRenderers::pageItemPaintsThroughTheRenderer_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("paints");
    QTest::newRow("normal content") << int(ContentState::Normal) << 1;
    QTest::newRow("placeholder under the content") << int(ContentState::Placeholder) << 1;
    QTest::newRow("empty placeholder only") << int(ContentState::Empty) << 0;
}

// The scene's context names the item during the paint only.
void TestPlaceholderRenderers::pageItemPaintsThroughTheRenderer()
{
    QFETCH(int, state);
    QFETCH(int, paints);
    OpenTestProject open;
    open.setWorkFormats({QStringLiteral("lg")});
    PageData document;
    Scene scene(nullptr);
    auto *component = new RenderedComponent;
    component->mState = ContentState(state);
    // The component covers (100, 100) to (200, 160), well inside the 400 x 300 area rendered
    // below, so a missing paint cannot come from clipping.
    component->place(QStringLiteral("1024"), QSize(100, 60), QPointF(100, 100));
    PageItem *item = placeComponent(&scene, &document, component);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    painter.end();
    // Comparing whole lists checks the number of paints as well as the item; with 0 paints the
    // list must be empty.
    QList<GraphicsItemEditor *> expected;
    for (int i = 0; i < paints; ++i)
        expected.append(item);
    QCOMPARE(component->mRenderer.painted, expected);
    QCOMPARE(scene.rendererContext()->item(), nullptr);
}

// Gradient stops stay in [0, 1] however small the button: Qt refuses any
// other with a warning and paints without it.
void TestPlaceholderRenderers::onlineShopOfAnySize_data()
{
    // The sizes 4 x 4 and 0 x 20 are the edge cases: a stop computed as rim divided by width would
    // leave the range in the first and divide by zero in the second.
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("an ordinary button") << QSizeF(100, 100);
    QTest::newRow("a button narrower than its rim") << QSizeF(4, 4);
    QTest::newRow("a button without width") << QSizeF(0, 20);
}

void TestPlaceholderRenderers::onlineShopOfAnySize()
{
    QFETCH(QSizeF, size);
    // A message handler is a plain function pointer, so the lambda can capture nothing and needs a
    // static list. The list outlives each data row and has to be cleared.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg)
                warnings << message;
        });
    EcwidRenderer renderer;
    paint(&renderer, size);
    // The former handler returns before the comparison, so that a failure is reported normally and
    // later tests are not affected.
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, QStringList());
}

// A context without an item gives the renderer no rectangle to fill. It has to leave the image
// untouched, which shows as a null bounding rectangle.
void TestPlaceholderRenderers::nothingOutsideAPageItem()
{
    RendererVideo renderer;
    RendererContext context(nullptr);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, &context);
    painter.end();
    QVERIFY(matchingRect(image, isPainted).isNull());
}

EDITOR_TEST_MAIN(TestPlaceholderRenderers)
#include "tst_placeholderrenderers.moc"
