/*
 * Checks an online shop component from two sides: what it stores (element order, copying,
 * per-screen records) and what it generates (its block and its CSS). ShopSite builds a fixture
 * project with one shop on its home page, and written() runs one generation and returns the block,
 * which elementContent() cuts down so that rows can compare its start. Tests that need the CSS, or
 * have to set offsets first, build their own ImageSite::Generation and call generateHtml() on it,
 * since the results can be read only after that call.
 */
#include "AppTestMain.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "FileUtils.h"
#include "ImageSite.h"
#include "Project/ProjectDebugSettings.h"

namespace {

// Opens the inner wrapper, whose closing tag stands at the end of the expected texts. It has one
// blank after "<div", the component's own element has two, and elementContent() relies on that
// difference.
const QString WRAPPER =
    QStringLiteral("<div class='trvoWrapper_ecwid' style='position:relative;top:0px;width:100%;'>");
const QString STORE = QStringLiteral("<div id=\"my-store\"></div><script>startStore();</script>");
// Each line creates its object only if the page has none yet, parents before children, so settings
// made earlier by other scripts survive. The tag stays open: rows append their settings and then
// the closing tag.
const QString OPENING =
    QStringLiteral("<script>\n"
                   "window.ec = window.ec || {};\n"
                   "window.ec.config = window.ec.config || {};\n"
                   "window.ec.config.storefrontUrls = window.ec.config.storefrontUrls || {};\n");

// An online shop on the home page of the fixture site (languages "fr" and
// "en", screens "960" and "320"), its code the fake store.
struct ShopSite
{
    ShopSite() : site({"960", "320"})
    {
        // The pointer is kept only to reach the shop from the tests; nothing here deletes it after
        // it is appended to the page's items.
        shop = new DataItemEcwid;
        shop->htmlCode().setCode(QString(), STORE);
        site.project->homePage()->pageData()->items().append(shop);
        site.project->homePage()->setModified();
    }
    // The shop's block as the page writer gets it for the run type.
    QString written(int type)
    {
        // The generation lives only for this call. The returned string is a copy, so it stays
        // valid afterwards.
        ImageSite::Generation generation(site.project.get(), type, QStringLiteral("fr"));
        shop->generateHtml(&generation.item());
        return generation.item().html();
    }

    ImageSite site;
    DataItemEcwid *shop = nullptr;
};

// What follows the opening of the component's element, up to the end of the text.
QString elementContent(const QString &html)
{
    const int element = html.indexOf(QLatin1String("<div  class='"));
    // This text begins none of the expected contents, so a missing element fails the comparison
    // and the whole HTML is printed.
    if (element < 0)
        return QStringLiteral("no element");
    // Skips the two characters that end the opening tag: "<div  class='a'>x</div>" gives
    // "x</div>".
    return html.mid(html.indexOf(QLatin1String("'>"), element) + 2);
}

} // namespace

// The online shop component: its stored form, the block and CSS it writes
// into the site's pages and into the editor's view.
class TestOnlineShop : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void aCopyCarriesEverything();
    void frameAnswers();
    void descriptorTabs();
    // QTest runs a function named with the suffix _data first and then calls the test of that name
    // once per row.
    void writtenContent_data();
    void writtenContent();
    void perScreenPosition_data();
    void perScreenPosition();
    void onlyPositionCss();
    void theRewriteBlock();
};

void TestOnlineShop::keysInOrder()
{
    DataItemEcwid shop;
    const QStringList keys = rootElementNames(shop.toString());
    const QStringList own{"resp", "mlng", "html", "TypeUrlCleaning"};
    // Demands at least one element before the shop's own ones, which also keeps the start index
    // below positive.
    QVERIFY2(keys.size() > own.size(), qPrintable(keys.join(',')));
    // Compares the tail alone, so elements added ahead of these four do not break the test. With
    // 10 names, mid(6) gives the last four.
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemEcwid")));
    // The cast gives null both for an unknown type name and for an object of another class, so one
    // check covers both.
    QVERIFY(dynamic_cast<DataItemEcwid *>(created.get()));
}

void TestOnlineShop::aCopyCarriesEverything()
{
    DataItemEcwid shop;
    shop.htmlCode().setCode(QString(), STORE);
    shop.setUrlCleaning(DataItemEcwid::CLEAN_URL_WITH_HTACCESS);
    shop.verticalData(ScreenKey(ScreenResponsive(QStringLiteral("320"))))->setVerticalPos(420);
    DataItemEcwid copy;
    copy.copy(shop);
    // Equal texts would also result if a value were missing from both sides. The two checks below
    // therefore read the values back from the copy itself.
    QCOMPARE(copy.toString(), shop.toString());
    QCOMPARE(copy.urlCleaning(), int(DataItemEcwid::CLEAN_URL_WITH_HTACCESS));
    // 420 differs from the 100 that a new record starts with, so a record made afresh in the copy
    // would be noticed.
    QCOMPARE(copy.verticalData(ScreenKey(ScreenResponsive(QStringLiteral("320")), false))->verticalPos(),
             420.0);
}

void TestOnlineShop::frameAnswers()
{
    DataItemEcwid shop;
    QCOMPARE(shop.handleSize(), QSize(30, 30));
    for (const int flag : {DataItemBase::FEATURE_RESIZE, DataItemBase::FEATURE_ROTATE,
                           DataItemBase::FEATURE_BANNER_MODE, DataItemBase::FEATURE_FLOATING_MODE})
        QVERIFY2(!shop.supportsFeature(flag), qPrintable(QString::number(flag)));
    QCOMPARE(shop.defaultSizeForScreen(ScreenResponsive(QStringLiteral("960"))), QSize(300, 100));
    QCOMPARE(shop.defaultSizeForScreen(ScreenResponsive(QStringLiteral("320"))), QSize(200, 30));
    // A new record is placed at 100; removing a screen drops its record only.
    QCOMPARE(shop.verticalData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->verticalPos(), 100.0);
    // Creates the record of the 320 screen, so that removeScreen() has something to remove.
    shop.verticalData(ScreenKey(ScreenResponsive(QStringLiteral("320"))));
    shop.removeScreen(ScreenResponsive(QStringLiteral("320")));
    // The key's false asks for a look-up that does not create the record; otherwise the result
    // could not be null after the removal.
    QVERIFY(!shop.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("320")), false)));
    QVERIFY(shop.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")), false)));
    QVERIFY(shop.multilingualData(LangKey(QStringLiteral("en"))));
}

void TestOnlineShop::descriptorTabs()
{
    DataItemEcwid shop;
    const ComponentDescriptor descriptor = shop.descriptor();
    QCOMPARE(descriptor.name, QStringLiteral("Ecwid zone"));
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/Market.png"));
    // Has to come before first() and last(), which need a list that is not empty. With two sheets
    // they cover the whole list.
    QCOMPARE(descriptor.sheets.size(), 2);
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/Market.png"));
    QVERIFY(descriptor.sheets.first().label.isEmpty());
    QCOMPARE(descriptor.sheets.last().icon, QStringLiteral(":/components/sheets/geometry.png"));
}

void TestOnlineShop::writtenContent_data()
{
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    // Plain int variables, because QTest checks the type of each value against the type of its
    // column.
    const int local = Project::GENERATION_LOCAL;
    const int preview = Project::GENERATION_PREVIEW;
    const QString closing = QStringLiteral("</script>\n");
    QTest::newRow("no clean addresses: the code alone") << 0 << false << local << WRAPPER + STORE + "</div>";
    QTest::newRow("clean addresses without .htaccess: query-based")
        << 1 << false << local
        << WRAPPER + OPENING + "window.ec.config.storefrontUrls.cleanUrls = true;\n" +
               "window.ec.config.storefrontUrls.queryBasedCleanUrls = true;\n" + closing + STORE + "</div>";
    // The base address is not a fixed text: the written script works it out in the browser, as the
    // public folder followed by "store".
    QTest::newRow("clean addresses through .htaccess, published: the base address")
        << 2 << false << local
        << WRAPPER + OPENING + "window.ec.config.storefrontUrls.cleanUrls = true;\n" +
               "window.ec.config.baseUrl = TrVoMarket.detectPublicFolder('store') + 'store';\n" + closing +
               STORE + "</div>";
    QTest::newRow("clean addresses through .htaccess, previewed: the opening lines only")
        << 2 << false << preview << WRAPPER + OPENING + closing + STORE + "</div>";
    // Clean addresses are switched on here too, which shows that the notice replaces both the
    // settings script and the shop's code.
    QTest::newRow("debug mode: the notice only")
        << 2 << true << local << WRAPPER + ProjectDebugSettings::activeMessage() + "</div>";
    // Empty content means that not even the wrapper is written: the element closes right after its
    // opening tag.
    QTest::newRow("the editor's view: an empty element") << 1 << false << 4 << QString();
}

void TestOnlineShop::writtenContent()
{
    QFETCH(int, cleaning);
    QFETCH(bool, debug);
    QFETCH(int, type);
    QFETCH(QString, content);
    ShopSite f;
    f.shop->setUrlCleaning(cleaning);
    f.site.project->projectData().debugSettings().setEnabled(debug);
    const QString html = f.written(type);
    // The added closing tag belongs to the component's element, so the match also proves that
    // nothing follows the expected content inside it.
    QVERIFY2(elementContent(html).startsWith(content + "</div>"), qPrintable(html));
    // Inside the screen visibility wrapper.
    QVERIFY2(html.indexOf(QLatin1String("trvo-vis-")) < html.indexOf(QLatin1String("<div  class=")),
             qPrintable(html));
}

void TestOnlineShop::perScreenPosition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("offset");
    QTest::newRow("published") << int(Project::GENERATION_LOCAL) << 0.0;
    QTest::newRow("the editor's view writes it too") << 4 << 0.0;
    QTest::newRow("moved down by the screen's offset") << int(Project::GENERATION_LOCAL) << 40.0;
}

void TestOnlineShop::perScreenPosition()
{
    QFETCH(int, type);
    QFETCH(double, offset);
    ShopSite f;
    f.shop->verticalData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->setVerticalPos(250);
    ImageSite::Generation generation(f.site.project.get(), type, QStringLiteral("fr"));
    // The offsets are read while the HTML is generated, so they have to be set before
    // generateHtml().
    generation.item().bottomOffsets()[ScreenResponsive(QStringLiteral("960"))] = offset;
    generation.item().bottomOffsets()[ScreenResponsive(QStringLiteral("320"))] = offset;
    f.shop->generateHtml(&generation.item());
    // 250 with an offset of 40 gives "top:290px;width:100%;". QString::arg() writes a whole double
    // without decimals.
    QCOMPARE(generation.screenCss(QStringLiteral("960")),
             QStringLiteral("top:%1px;width:100%;").arg(250 + offset));
    // The screen without a record gets one at 100.
    QCOMPARE(generation.screenCss(QStringLiteral("320")),
             QStringLiteral("top:%1px;width:100%;").arg(100 + offset));
}

void TestOnlineShop::onlyPositionCss()
{
    ShopSite f;
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.shop->generateHtml(&generation.item());
    const QString global = generation.globalCss();
    // Checks the start only, which leaves the z-index value open. Top and width belong to the
    // rules per screen, tested above.
    QVERIFY2(global.startsWith(QLatin1String("position:absolute;z-index:")), qPrintable(global));
    for (const char *absent : {"height", "left", "transform"})
        QVERIFY2(!global.contains(QLatin1String(absent)), qPrintable(global));
}

void TestOnlineShop::theRewriteBlock()
{
    // "%1" is what the condition's first group matched, the path before "/store/": a request for
    // /shop/store/item is sent to /shop/.shop_content. The closing empty line is part of the
    // block.
    QCOMPARE(DataItemEcwid::htaccessRewriteBlock(),
             QStringLiteral("# Url rewriting for ECWID and Trevandi\n"
                            "RewriteEngine On\n"
                            "RewriteCond %{REQUEST_URI} (.*)\\/store\\/(.*)$ [NC]\n"
                            "RewriteRule ^ %1/.shop_content\n"
                            "\n"));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it. QTest finds the test functions through that meta-object.
APP_TEST_MAIN(TestOnlineShop)
#include "tst_shopcomponent.moc"
