/*
 * Checks how an icon component is stored as XML and which markup and styles it writes. The storage
 * tests work on a bare component, write it with toString and look at the element names or load the
 * text into a second component. The output tests place the component in a one-screen site, open a
 * Generation on the project, run generateHtml on its item and then read the HTML and CSS gathered
 * there. GENERATION_LOCAL gives the page as published, where the icon is an i element with font
 * classes; mode 4 gives the editor's view, where it is an SVG picture.
 */
#include "AppTestMain.h"
#include "ComponentItems/IconFa/DataItemIconFa.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "FontAwesome/FontAwesomeIconData.h"
#include "FontAwesomePackage.h"
#include "MediaSite.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

// An icon of the box on the single screen "960" of the fixture site.
struct IconSite
{
    // The site has to exist before the body runs, because the component is placed in its project.
    // The pointer kept in icon is not deleted by this struct.
    explicit IconSite(const QRect &box = QRect(0, 0, 300, 300)) : site({"960"})
    {
        icon = placeComponent<DataItemIconFa>(site.project.get(), {{"960", box}});
    }
    // Changes only the name and the style of the reference; its type stays the one a new icon has.
    void setIcon(const QString &name, const QString &style)
    {
        icon->icon().setKey(name);
        icon->icon().setSubKey(style);
    }

    ImageSite site;
    DataItemIconFa *icon = nullptr;
};

} // namespace

// The icon component: its stored keys, the older form it reads, the size it
// fits its icon to and its HTML and CSS on the site and in the editor.
class TestIconComponent : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void aNewIconIsABlackSmile();
    void anOlderIconNameIsReadAsTheReference_data();
    void anOlderIconNameIsReadAsTheReference();
    void fittedSize_data();
    void fittedSize();
    void siteHtml();
    void aMissingIconIsWrittenEmpty();
    void editorHtmlIsTheSvgPicture();
    void descriptorTabs();
};

void TestIconComponent::keysInOrder()
{
    DataItemIconFa icon;
    const QStringList keys = rootElementNames(icon.toString());
    const QStringList own{"resp", "mlng", "fa_icon_color_main", "respSizeIcon", "SvgImageRef"};
    // Asks for more keys than the component's own five, so some inherited ones must come first.
    // This also keeps the start index of the next comparison above zero.
    QVERIFY2(keys.size() > own.size(), qPrintable(keys.join(',')));
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    // Goes through the factory by class name, as a reader that knows only the stored name would.
    // The cast gives null if the name is unknown or leads to another class.
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemIconFa")));
    QVERIFY(dynamic_cast<DataItemIconFa *>(created.get()));
    std::unique_ptr<Serializable> record(Serializable::newInstance(QStringLiteral("DataResponsiveIconFa")));
    QVERIFY(dynamic_cast<DataResponsiveIconFa *>(record.get()));
}

void TestIconComponent::aNewIconIsABlackSmile()
{
    DataItemIconFa icon;
    QCOMPARE(icon.icon().type(), 1);
    QCOMPARE(icon.icon().key(), QStringLiteral("smile"));
    QCOMPARE(icon.icon().subKey(), QStringLiteral("regular"));
    QCOMPARE(icon.mainColor().color(), QColor(Qt::black));
    // Nothing was stored for the screen, so the fallback given as second argument comes back; the
    // test pins it to 100.
    QCOMPARE(icon.maxSize().computedValue(QStringLiteral("960"), DataItemIconFa::DEFAULT_MAX_SIZE), 100);
}

void TestIconComponent::anOlderIconNameIsReadAsTheReference_data()
{
    QTest::addColumn<QString>("olderKey");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("style");
    QTest::newRow("an older name wins over the reference") << "camera"
                                                           << "camera"
                                                           << "solid";
    // The older element still carries the style "solid" here. With an empty name it is ignored as
    // a whole, so the style stays "regular" too.
    QTest::newRow("an empty older name: the reference") << ""
                                                        << "ambulance"
                                                        << "regular";
}

void TestIconComponent::anOlderIconNameIsReadAsTheReference()
{
    QFETCH(QString, olderKey);
    QFETCH(QString, key);
    QFETCH(QString, style);
    DataItemIconFa written;
    written.icon().setKey(QStringLiteral("ambulance"));
    written.icon().setSubKey(QStringLiteral("regular"));
    QDomDocument document;
    QVERIFY(document.setContent(written.toString()));
    FontAwesomeIconData older;
    older.setKey(olderKey);
    older.setStyle(QStringLiteral("solid"));
    QDomDocument olderDocument;
    QVERIFY(olderDocument.setContent(older.toString(QStringLiteral("fa_icon"))));
    // A node belongs to the document that made it, hence the deep import before the insertion. The
    // older element lands in front of the reference, so a reader taking elements in order meets
    // the reference last and must still let the older name win.
    document.documentElement().insertBefore(document.importNode(olderDocument.documentElement(), true),
                                            document.documentElement().firstChildElement("SvgImageRef"));

    DataItemIconFa read;
    QVERIFY(read.fromString(document.toString()));
    QCOMPARE(read.icon().type(), 1);
    QCOMPARE(read.icon().key(), key);
    QCOMPARE(read.icon().subKey(), style);
    // Saving again must give the current form only: the older element is read but not written
    // back.
    const QStringList saved = rootElementNames(read.toString());
    QVERIFY(saved.contains(QStringLiteral("SvgImageRef")));
    QVERIFY(!saved.contains(QStringLiteral("fa_icon")));
}

void TestIconComponent::fittedSize_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // The width of 40 is the tighter limit. The camera is drawn on a 512 by 512 view box, so its
    // height is 40 as well.
    QTest::newRow("a square icon in a narrow box") << QRect(0, 0, 40, 200) << 100 << "camera"
                                                   << "40px"
                                                   << "40px";
    // The width takes the whole 40 and the height follows the icon's proportions, so it may pass
    // the width by one pixel.
    QTest::newRow("a higher icon in a narrow box") << QRect(0, 0, 40, 200) << 100 << "smile"
                                                   << "40px"
                                                   << "41px";
    // The box would allow 300, but the largest size stops the longer side at 100. The height then
    // follows the icon's shape, 5 to 4, and gives 80.
    QTest::newRow("a wider icon below the largest size") << QRect(0, 0, 300, 300) << 100 << "ambulance"
                                                         << "100px"
                                                         << "80px";
    QTest::newRow("no largest size: 100") << QRect(0, 0, 300, 300) << -1 << "camera"
                                          << "100px"
                                          << "100px";
    // A box with no height leaves nothing to fit into; both sizes stay at -1 and are written that
    // way.
    QTest::newRow("a box without height: unset") << QRect(0, 0, 300, 0) << 100 << "camera"
                                                 << "-1px"
                                                 << "-1px";
    QTest::newRow("an icon the catalogue lacks: unset") << QRect(0, 0, 300, 300) << 100 << "no-such-icon"
                                                        << "-1px"
                                                        << "-1px";
}

void TestIconComponent::fittedSize()
{
    QFETCH(QRect, box);
    QFETCH(int, largest);
    QFETCH(QString, icon);
    QFETCH(QString, width);
    QFETCH(QString, height);
    IconSite f(box);
    f.setIcon(icon, QStringLiteral("solid"));
    // The row with -1 skips the setter, so that the component has to fall back on its default of
    // 100.
    if (largest > 0)
        f.icon->maxSize().setComputedValue(largest, QStringLiteral("960"));

    ImageSite::Generation site(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.icon->generateHtml(&site.item());
    // An icon drawn from the font needs a single size, and the fitted height is the one used: the
    // 40 by 41 icon gives font-size:41px.
    QVERIFY2(site.screenCss("960").contains(QStringLiteral("font-size:%1;").arg(height)),
             qPrintable(site.screenCss("960")));

    // The same component is generated a second time, now for the editor, where both sizes go to
    // the nested preview block and no font size is written. The rule is expected even for the icon
    // the catalogue lacks, whose preview element is left out of the HTML.
    ImageSite::Generation editor(f.site.project.get(), 4, QStringLiteral("fr"));
    f.icon->generateHtml(&editor.item());
    const QString nested = editor.screenCss("960", QStringLiteral(".trvo-preview-fa"));
    QVERIFY2(nested.contains(QStringLiteral("height:%1;width:%2;").arg(height, width)), qPrintable(nested));
    QVERIFY2(!editor.screenCss("960").contains(QLatin1String("font-size")),
             qPrintable(editor.screenCss("960")));
}

void TestIconComponent::siteHtml()
{
    IconSite f;
    ImageSite::Generation site(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    // The flag must be off before the icon is generated; otherwise the check after it would not
    // show that the icon itself asks for the font.
    QVERIFY(!site.components().modules().fontAwesome);
    f.icon->generateHtml(&site.item());
    QVERIFY(site.components().modules().fontAwesome);
    const QString html = site.item().html();
    // The class of the outer div is left open in the pattern, while the rest is matched to the
    // letter, double space included. The parentheses of rgba are escaped because they would
    // otherwise form a group.
    const QRegularExpression icon(QStringLiteral(
        "<div  style='display:flex;flex-direction:row;align-items:center;justify-content: center;' "
        "class='[^']+'><i style='height:1em;color:rgba\\(0,0,0,1\\);' class=\"far fa-smile\"></i></div>"));
    QVERIFY2(icon.match(html).hasMatch(), qPrintable(html));
    // Inside the screen visibility wrapper.
    QVERIFY2(html.indexOf(QLatin1String("trvo-vis-")) < html.indexOf(QLatin1String("<i ")), qPrintable(html));
    QVERIFY2(site.globalCss().contains(QLatin1String("line-height:100%;")), qPrintable(site.globalCss()));
    QVERIFY(!html.contains(QLatin1String("<svg")));
}

void TestIconComponent::aMissingIconIsWrittenEmpty()
{
    IconSite f;
    f.setIcon(QStringLiteral("no-such-icon"), QStringLiteral("solid"));
    ImageSite::Generation site(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.icon->generateHtml(&site.item());
    // The published page keeps the i element with its height and colour, and only its class is
    // empty. The editor, checked next, writes neither an i element nor a preview.
    QVERIFY2(site.item().html().contains(
                 QLatin1String("<i style='height:1em;color:rgba(0,0,0,1);' class=\"\"></i>")),
             qPrintable(site.item().html()));
    ImageSite::Generation editor(f.site.project.get(), 4, QStringLiteral("fr"));
    f.icon->generateHtml(&editor.item());
    QVERIFY(!editor.item().html().contains(QLatin1String("trvo-preview-fa")));
    QVERIFY(!editor.item().html().contains(QLatin1String("<i ")));
}

void TestIconComponent::editorHtmlIsTheSvgPicture()
{
    IconSite f;
    f.setIcon(QStringLiteral("camera"), QStringLiteral("solid"));
    f.icon->mainColor().setColor(QColor(255, 0, 0));
    ImageSite::Generation editor(f.site.project.get(), 4, QStringLiteral("fr"));
    f.icon->generateHtml(&editor.item());
    const QString html = editor.item().html();
    // The expected drawing comes from the package itself. The check for an empty path makes sure
    // that the comparison below is made with a real one.
    const QString path = FontAwesomePackage::svgPath(QStringLiteral("solid"), QStringLiteral("camera"));
    QVERIFY(!path.isEmpty());
    // The colour set above appears as the fill of the path: 255, 0, 0 becomes rgba(255,0,0,1).
    QVERIFY2(
        html.contains(QStringLiteral("<div class='trvo-preview-fa' "
                                     "style='display:block;margin:0px;padding:0px;line-height:0px;'>"
                                     "<svg version=\"1.1\" id=\"my_id\" xmlns=\"http://www.w3.org/2000/svg\" "
                                     "viewBox=\"0 0 512 512\"><path d=\"%1\" fill=\"rgba(255,0,0,1)\" />"
                                     "</svg></div>")
                          .arg(path)),
        qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("<i ")));
    QVERIFY2(editor.globalCss().contains(QLatin1String("line-height:0px;")), qPrintable(editor.globalCss()));
}

void TestIconComponent::descriptorTabs()
{
    DataItemIconFa icon;
    const ComponentDescriptor descriptor = icon.descriptor();
    QCOMPARE(descriptor.name, QStringLiteral("Icon Font Awesome"));
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/font_awesome.png"));
    QCOMPARE(descriptor.sheets.size(), 4);
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/font_awesome.png"));
    QVERIFY(descriptor.sheets.first().label.isEmpty());
}

// The class with Q_OBJECT is defined in this .cpp, so the moc file has to be included after it;
// without it the meta-object code would be missing at link time.
APP_TEST_MAIN(TestIconComponent)
#include "tst_iconcomponent.moc"
