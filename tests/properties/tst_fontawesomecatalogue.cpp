/*
 * Checks the icon catalogue and the categories against the Font Awesome package, so that names,
 * styles and paths are compared with a source outside the code under test. The way through the
 * code is from a loader to an entry and from there to the SVG of one style, with the icon's first
 * style standing in for one it lacks. Further cases cover unknown names, broken JSON and a load
 * after the resource files are gone. What one loader has read stays available to later ones in the
 * same process.
 */
#include "AppTestMain.h"
#include "FontAwesome/Category/FontAwesomeCategoryFile.h"
#include "FontAwesome/Category/FontAwesomeCategoryLoader.h"
#include "FontAwesome/FontAwesomeDefinition.h"
#include "FontAwesome/FontAwesomeIconEntry.h"
#include "FontAwesome/FontAwesomeIconSvg.h"
#include "FontAwesome/FontAwesomeLoader.h"
#include "FontAwesomePackage.h"
#include "LogCapture.h"
#include "LogRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// A failed load or an unknown name leaves the entry as constructed, so the failure shows in the
// caller's checks.
FontAwesomeIconEntry catalogueIcon(const QString &name)
{
    FontAwesomeLoader loader;
    FontAwesomeIconEntry entry;
    if (loader.load())
        loader.findIcon(name, &entry);
    return entry;
}

} // namespace

// The icon catalogue and the icon categories compiled into the program,
// against the Font Awesome Free package they are written from.
class TestFontAwesomeCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void iconsAndCategoriesAreThoseOfThePackage();
    // Qt Test runs the slots in the order of declaration. A slot ending in _data is no test
    // itself: it fills the table from which the slot of the same name runs once per row.
    void viewBoxes_data();
    void viewBoxes();
    void styles_data();
    void styles();
    void anIconWithoutStylesHasTheBareClass();
    void anUnknownNameLeavesTheEntryUntouched();
    void malformedBytesAreRefusedAndLogged();
    void svgTextOfAnIcon();
    void categoriesFileStartsWithAByteOrderMark();
    void aSecondLoadReadsNothing();
};

void TestFontAwesomeCatalogue::iconsAndCategoriesAreThoseOfThePackage()
{
    const QJsonObject metadata = FontAwesomePackage::metadata();
    QVERIFY2(!metadata.isEmpty(), "python3 with its yaml module cannot read the package's metadata");
    const QJsonObject styles = metadata.value("styles").toObject();

    // Nothing here calls load(): asking for the names has to load the catalogue by itself, which
    // isLoaded() then confirms.
    FontAwesomeLoader loader;
    const QStringList names = loader.allIconNames();
    QVERIFY(loader.isLoaded());
    // By name (as JSON objects keep their keys), as the catalogue file keeps them.
    QCOMPARE(names, styles.keys());
    QCOMPARE(names.size(), 1458);
    int pairs = 0;
    for (const QString &name : names) {
        FontAwesomeIconEntry entry;
        QVERIFY(loader.findIcon(name, &entry));
        // Compared as arrays, so the order counts too: the first style is the one drawn when the
        // wanted one is missing.
        QCOMPARE(QJsonArray::fromStringList(entry.styles()), styles.value(name).toArray());
        pairs += entry.styles().size();
    }
    // Counts each style of each icon, so smile, which has a solid and a regular drawing, adds more
    // than one.
    QCOMPARE(pairs, 1611);

    FontAwesomeCategoryLoader categories;
    QStringList keys;
    for (const FontAwesomeCategory &category : categories.categories())
        keys << category.key();
    QCOMPARE(keys, metadata.value("categories").toObject().keys());
    QCOMPARE(keys.size(), 74);
    FontAwesomeCategory animals;
    QVERIFY(categories.findCategory(QStringLiteral("ANIMALS"), &animals));
    QCOMPARE(animals.label(), QStringLiteral("Animals"));
    QVERIFY(animals.icons().contains(QStringLiteral("cat")));
    QVERIFY(!categories.findCategory(QStringLiteral("no-such-category"), &animals));
}

void TestFontAwesomeCatalogue::viewBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QSize>("size");
    QTest::newRow("smile, narrower than high") << "smile"
                                               << "regular" << QSize(496, 512);
    QTest::newRow("camera, square") << "camera"
                                    << "solid" << QSize(512, 512);
    QTest::newRow("ambulance, wider than high") << "ambulance"
                                                << "solid" << QSize(640, 512);
}

void TestFontAwesomeCatalogue::viewBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    QFETCH(QSize, size);
    QCOMPARE(catalogueIcon(name).svgForStyle(style).size(), size);
}

void TestFontAwesomeCatalogue::styles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    // The style expected in the result, apart from the one asked for: facebook asked for as
    // regular is drawn as brands, and the class prefix follows the drawing, giving fab and not
    // far.
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("cssClass");
    QTest::newRow("regular") << "smile"
                             << "regular"
                             << "regular"
                             << "far fa-smile";
    QTest::newRow("solid") << "camera"
                           << "solid"
                           << "solid"
                           << "fas fa-camera";
    QTest::newRow("brands") << "facebook"
                            << "brands"
                            << "brands"
                            << "fab fa-facebook";
    QTest::newRow("a style the icon lacks: its first") << "facebook"
                                                       << "regular"
                                                       << "brands"
                                                       << "fab fa-facebook";
    QTest::newRow("no style: its first") << "smile"
                                         << ""
                                         << "solid"
                                         << "fas fa-smile";
    QTest::newRow("a style in another case, in lower case") << "smile"
                                                            << "Regular"
                                                            << "regular"
                                                            << "far fa-smile";
    QTest::newRow("the name in another case") << "SMILE"
                                              << "regular"
                                              << "regular"
                                              << "far fa-smile";
}

void TestFontAwesomeCatalogue::styles()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    QFETCH(QString, drawn);
    QFETCH(QString, cssClass);
    const FontAwesomeIconEntry entry = catalogueIcon(name);
    QVERIFY(!entry.isEmpty());
    const FontAwesomeIconSvg svg = entry.svgForStyle(style);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.style(), drawn);
    QCOMPARE(svg.cssClass(), cssClass);
    // The package is asked for the style drawn, not the one wanted, and for the name in lower
    // case, so the row with SMILE compares with the path of smile.
    const QString path = FontAwesomePackage::svgPath(drawn, name.toLower());
    QVERIFY(!path.isEmpty());
    QCOMPARE(svg.path(), path);
}

// Uses an entry made by hand from a name alone. Asking it for a style gives an invalid picture,
// yet a picture built directly from the entry has a class, the bare fa prefix with the name. Its
// size of 0 by 0 differs from an unset QSize().
void TestFontAwesomeCatalogue::anIconWithoutStylesHasTheBareClass()
{
    const FontAwesomeIconEntry entry(QJsonObject{{"name", "plain"}});
    QVERIFY(!entry.svgForStyle(QString()).isValid());
    const FontAwesomeIconSvg svg(entry, QString());
    QCOMPARE(svg.cssClass(), QStringLiteral("fa fa-plain"));
    QCOMPARE(svg.size(), QSize(0, 0));
}

void TestFontAwesomeCatalogue::anUnknownNameLeavesTheEntryUntouched()
{
    FontAwesomeLoader loader;
    QVERIFY(loader.load());
    FontAwesomeIconEntry entry;
    // The entry has to hold an icon first, so that the failed search has something to overwrite.
    // Code that reuses an entry must go by the result of findIcon().
    QVERIFY(loader.findIcon(QStringLiteral("camera"), &entry));
    QVERIFY(!loader.findIcon(QStringLiteral("no-such-icon"), &entry));
    QCOMPARE(entry.name(), QStringLiteral("camera"));
}

void TestFontAwesomeCatalogue::malformedBytesAreRefusedAndLogged()
{
    LogCapture capture;
    FontAwesomeDefinition definition;
    // An empty icon list is valid and counts as loaded. Loading it first gives the broken bytes a
    // loaded state to undo: isLoaded() must go back to false and not keep the earlier result.
    QVERIFY(definition.loadJsonGFontFromBynaryDatas(QByteArrayLiteral("{\"icons\": []}")));
    QVERIFY(definition.isLoaded());
    QVERIFY(!definition.loadJsonGFontFromBynaryDatas(QByteArrayLiteral("{\"icons\": [")));
    QVERIFY(!definition.isLoaded());
    QVERIFY(definition.entries().isEmpty());
    QCOMPARE(capture.count(LogRecord::Failure, QStringLiteral("GFonts file parsing error:")), 1);

    FontAwesomeCategoryFile categories;
    // Here the object breaks off after the byte order mark. Both readers log under the same text,
    // so the running count goes from 1 to 2.
    QVERIFY(!categories.loadJsonFromBynaryDatas(QByteArrayLiteral("\xEF\xBB\xBF{\"animals\": ")));
    QVERIFY(categories.categories().isEmpty());
    QCOMPARE(capture.count(LogRecord::Failure, QStringLiteral("GFonts file parsing error:")), 2);

    // A missing file is no failure worth a record.
    QVERIFY(!definition.loadJsonGFontFromFilePath(QStringLiteral(":/font_awesome/no-such-file.json")));
    QCOMPARE(capture.count(LogRecord::Failure, QString()), 2);
}

void TestFontAwesomeCatalogue::svgTextOfAnIcon()
{
    const QString path = FontAwesomePackage::svgPath(QStringLiteral("regular"), QStringLiteral("smile"));
    QVERIFY(!path.isEmpty());
    const QString text =
        catalogueIcon(QStringLiteral("smile")).svgForStyle(QStringLiteral("regular")).svgText(Qt::black);
    QCOMPARE(text, QStringLiteral("<svg version=\"1.1\" id=\"my_id\" xmlns=\"http://www.w3.org/2000/svg\" "
                                  "viewBox=\"0 0 496 512\"><path d=\"%1\" fill=\"rgba(0,0,0,1)\" /></svg>")
                       .arg(path));
    QSvgRenderer renderer(text.toUtf8());
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 496, 512));
    // This is the view box of 496 by 512 divided by 8, so a pixel stands for 8 by 8 units. The
    // image is cleared before painting because a new QImage has undefined contents.
    QImage image(62, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // The face's outline is drawn, its middle between eyes and mouth is not.
    QVERIFY(qAlpha(image.pixel(31, 1)) > 200);
    // This pixel covers the units 248 to 256 across and 288 to 296 down.
    QCOMPARE(qAlpha(image.pixel(31, 36)), 0);
}

void TestFontAwesomeCatalogue::categoriesFileStartsWithAByteOrderMark()
{
    QFile file(QStringLiteral(":/font_awesome/categories_converted.json"));
    FontAwesomeCategoryLoader loader;
    QVERIFY(loader.load());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF{"));
    FontAwesomeCategoryFile categories;
    QVERIFY(categories.loadJsonFromBynaryDatas(bytes));
    QCOMPARE(categories.categories().size(), 74);
    // Loading again into the same object replaces its categories; appending them would give 148.
    QVERIFY(categories.load(file.fileName()));
    QCOMPARE(categories.categories().size(), 74);
}

// Without the compiled-in files a loaded catalogue still answers.
void TestFontAwesomeCatalogue::aSecondLoadReadsNothing()
{
    FontAwesomeLoader first;
    QVERIFY(first.load());
    // Unregisters the compiled-in files. The check after it makes sure that the second loader
    // cannot succeed by reading them again.
    Q_CLEANUP_RESOURCE(font_awesome_catalogue);
    QVERIFY(!QFile::exists(QStringLiteral(":/font_awesome/icons.json")));
    FontAwesomeLoader second;
    // Being loaded belongs to the single loader, while the data is shared: the second one starts
    // out unloaded and still loads without the files.
    QVERIFY(!second.isLoaded());
    QVERIFY(second.load());
    QCOMPARE(second.allIconNames().size(), 1458);
    Q_INIT_RESOURCE(font_awesome_catalogue);
    QVERIFY(QFile::exists(QStringLiteral(":/font_awesome/icons.json")));
}

APP_TEST_MAIN(TestFontAwesomeCatalogue)
#include "tst_fontawesomecatalogue.moc"
