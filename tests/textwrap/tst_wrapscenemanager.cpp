#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "EditorTestMain.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const ScreenResponsive S1024(QStringLiteral("1024"));

void place(DataItemBase *component, const QRect &box)
{
    DataResponsiveComp *record = component->responsiveComp(ScreenKey(S1024));
    record->geometry().setSize(box.size());
    record->geometry().setPos(QRectF(box).center());
}

// A classic text of words, its box at (300, 100) 300 x 200.
DataItemText *addText(BasePage *page)
{
    auto *text = new DataItemText();
    place(text, QRect(300, 100, 300, 200));
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("Lorem ipsum dolor sit amet ");
    text->multilingualText(LangKey(QStringLiteral("fr")))->setHtml(QStringLiteral("<p>%1</p>").arg(words));
    page->pageData()->items().append(text);
    return text;
}

// An image that texts flow round, 80 x 80 over the text's left part.
DataItemImage *addWrapper(BasePage *page, const QRect &box = QRect(280, 150, 80, 80))
{
    auto *image = new DataItemImage();
    image->textWrapping().setTypeWrap(1);
    place(image, box);
    page->pageData()->items().append(image);
    return image;
}

// The strips as text, to compare two computations.
QString describe(const QList<TextWrappingShape> &shapes)
{
    QString text;
    for (const TextWrappingShape &shape : shapes) {
        text += QStringLiteral("[%1 %2 %3 %4:")
                    .arg(shape.top)
                    .arg(shape.size.height())
                    .arg(shape.leftWidth)
                    .arg(shape.rightWidth);
        for (const QRect &rect : shape.leftRects + shape.rightRects)
            text += QStringLiteral(" %1,%2,%3,%4")
                        .arg(rect.x())
                        .arg(rect.y())
                        .arg(rect.width())
                        .arg(rect.height());
        text += QLatin1Char(']');
    }
    return text;
}

QVariant run(PageItem *item, const QString &script)
{
    return item->contentItem()->webView()->runScript(script);
}

// Makes the view keep every argument given to zqInjectShape.
void recordInjections(PageItem *item)
{
    run(item, QStringLiteral("window.trvoShapes=[];window.trvoInject=zqInjectShape;"
                             "window.zqInjectShape=function(a){trvoShapes.push(JSON.stringify(a));"
                             "return trvoInject(a);};window.trvoLoaded=1;"));
}

QStringList injections(PageItem *item)
{
    return run(item, QStringLiteral("trvoShapes")).toStringList();
}

int shownFloats(PageItem *item)
{
    return run(item, QStringLiteral("document.querySelectorAll('.comp_%1 .zqShapeMask').length")
                         .arg(item->htmlId()))
        .toInt();
}

} // namespace

// The texts of the page shown flow round the components that wrap text:
// their strips are kept in their scene items and sent to their views.
class TestWrapSceneManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        // The texts are written in French.
        LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    }

    void movingAWrapperSendsTheNewFloats();
    void itemsOutOfThePageTakeNoPart_data();
    void itemsOutOfThePageTakeNoPart();
    void smartTextFlowsOnlyWhenTopAligned();
    void anItemThatNeitherFlowsNorWrapsChangesNothing();
};

// The text's view is built with its strips; a wrapper dragged away sends
// the text its new floats.
void TestWrapSceneManager::movingAWrapperSendsTheNewFloats()
{
    SceneFixture f;
    DataItemText *text = addText(f.page);
    DataItemImage *image = addWrapper(f.page);
    f.show(f.page);
    PageItem *textItem = f.itemOf(text);
    QVERIFY(!textItem->textWrapShapes().isEmpty());
    // The view the scene loads shows them.
    QTRY_VERIFY_WITH_TIMEOUT(shownFloats(textItem) > 0, TEST_WAIT_MS);
    recordInjections(textItem);
    const QList<TextWrappingShape> before = textItem->textWrapShapes();
    // Nothing moved: the view keeps its floats without a call.
    QVERIFY(TextWrappingSceneManager::instance()->refreshAll());
    QCOMPARE(injections(textItem).size(), 0);

    // The user drags the image 100 pixels down.
    f.drag(QPointF(320, 190), {QPointF(320, 240), QPointF(320, 290)});
    QCOMPARE(image->responsiveComp(ScreenKey(S1024))->geometry().pos(), QPointF(320, 290));
    QVERIFY2(describe(textItem->textWrapShapes()) != describe(before), qPrintable(describe(before)));
    const QStringList calls = injections(textItem);
    QVERIFY(!calls.isEmpty());
    // Each call: one entry for the text, its selector and its floats.
    const QJsonArray entries = QJsonDocument::fromJson(calls.last().toUtf8()).array();
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.first().toObject();
    QCOMPARE(entry.keys(), QStringList({"cl_selector", "shape_html"}));
    QCOMPARE(entry.value("cl_selector").toString(), QStringLiteral("comp_") + textItem->htmlId());
    // The view was not reloaded, and shows one set of floats: the new one.
    QCOMPARE(run(textItem, QStringLiteral("window.trvoLoaded")).toInt(), 1);
    QCOMPARE(shownFloats(textItem),
             entry.value("shape_html").toString().count(QStringLiteral("zqShapeMask")));
}

void TestWrapSceneManager::itemsOutOfThePageTakeNoPart_data()
{
    QTest::addColumn<bool>("onLayer");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("wrapper on a template layer") << true << false;
    QTest::newRow("hidden wrapper") << false << true;
}

void TestWrapSceneManager::itemsOutOfThePageTakeNoPart()
{
    QFETCH(bool, onLayer);
    QFETCH(bool, hidden);
    SceneFixture f;
    DataItemText *text = addText(f.page);
    DataItemImage *image = addWrapper(onLayer ? static_cast<BasePage *>(f.master()) : f.page);
    f.show(f.page);
    PageItem *wrapper = f.itemOf(image);
    QVERIFY(wrapper);
    if (hidden)
        wrapper->setVisible(false);
    QVERIFY(TextWrappingSceneManager::instance()->refreshAll());
    QVERIFY(f.itemOf(text)->textWrapShapes().isEmpty() ||
            !f.itemOf(text)->textWrapShapes().first().isValid());
}

void TestWrapSceneManager::smartTextFlowsOnlyWhenTopAligned()
{
    SceneFixture f;
    auto *smart = new DataItemSmartText();
    place(smart, QRect(300, 100, 300, 200));
    smart->textContainer().paragraphStyleWrapper().paragraphStyle().setVerticalAlign(
        SmtParagraphStyle::VAlign::Middle);
    f.page->pageData()->items().append(smart);
    addWrapper(f.page);
    f.show(f.page);
    PageItem *item = f.itemOf(smart);
    QVERIFY(item->textWrapShapes().isEmpty());
    smart->textContainer().paragraphStyleWrapper().paragraphStyle().setVerticalAlign(
        SmtParagraphStyle::VAlign::Top);
    QVERIFY(TextWrappingSceneManager::instance()->computeAndInject(item, true));
    QVERIFY(!item->textWrapShapes().isEmpty());
}

void TestWrapSceneManager::anItemThatNeitherFlowsNorWrapsChangesNothing()
{
    SceneFixture f;
    DataItemText *text = addText(f.page);
    DataItemImage *image = addWrapper(f.page);
    TestComponent *other = addComponent(f.page, QPointF(100, 500));
    f.show(f.page);
    PageItem *textItem = f.itemOf(text);
    const QList<TextWrappingShape> kept = textItem->textWrapShapes();
    QVERIFY(!kept.isEmpty());
    // The wrapper moves without telling the manager.
    f.itemOf(image)->setPos(f.itemOf(image)->pos() + QPointF(0, 100));
    QVERIFY(!TextWrappingSceneManager::instance()->computeAndInject(f.itemOf(other), true));
    QCOMPARE(describe(textItem->textWrapShapes()), describe(kept));
}

EDITOR_TEST_MAIN(TestWrapSceneManager)
#include "tst_wrapscenemanager.moc"
