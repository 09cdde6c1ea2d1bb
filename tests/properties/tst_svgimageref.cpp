/*
 * Checks icon references from the lookup in the catalogue to the SVG text, the pixmap and the CSS
 * classes. A reference holds a type, a key for the icon and a sub key for its style; the drawings
 * expected are read from the SVG files of the package. A thread case covers the first load of the
 * shared catalogue and has to run before the others. The last cases fit an icon into a box, giving
 * a size and a font size, or neither when a height is missing.
 */
#include "AppTestMain.h"
#include "FontAwesome/FontAwesomeIconEntry.h"
#include "FontAwesome/FontAwesomeIconSvg.h"
#include "FontAwesome/FontAwesomeLoader.h"
#include "FontAwesome/IconFitSize.h"
#include "Properties/SvgImage.h"
#include "Properties/SvgImageRef.h"

#include <QRegularExpression>

namespace {

// The view box and path of an icon file of the pinned Font Awesome package.
struct PackageIcon
{
    QSize size;
    QString path;
};

// An empty name means that no icon is expected and gives an unset size and an empty path. A file
// that cannot be opened gives the same, for instance when TRVO_SOURCE_DIR does not lead to the
// sources, so the caller has to compare the result with what it asked for.
PackageIcon packageIcon(const QString &file)
{
    if (file.isEmpty())
        return {};
    QFile svg(qEnvironmentVariable("TRVO_SOURCE_DIR") +
              QStringLiteral("/.deps/npm/@fortawesome/fontawesome-free/package/svgs/") + file);
    if (!svg.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(svg.readAll());
    // Matches a view box that starts at 0 0 and has whole numbers. Without a match the captured
    // texts are empty and toInt() gives 0, so the size is 0 by 0 and not unset.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\"")).match(text);
    const QRegularExpressionMatch path =
        QRegularExpression(QStringLiteral("<path d=\"([^\"]*)\"")).match(text);
    return {QSize(box.captured(1).toInt(), box.captured(2).toInt()), path.captured(1)};
}

bool isTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

// Icon references: the icon they find in the catalogue, its SVG text and its
// pixmap; the one-path SVG picture they are drawn through.
class TestSvgImageRef : public QObject
{
    Q_OBJECT

private slots:
    // Stays first, since Qt Test runs the slots in the order of declaration and an earlier case
    // would load the catalogue before the threads could meet in it.
    void theCatalogueLoadsOnceFromSeveralThreads();
    void references_data();
    void references();
    void svgTextOfOnePath();
    void iconFitsInNinetyFivePercentCentred();
    void readAndWrittenKeepsEverything();
    void iconClasses_data();
    void iconClasses();
    void iconFitSize_data();
    void iconFitSize();
};

void TestSvgImageRef::theCatalogueLoadsOnceFromSeveralThreads()
{
    // The first use of the catalogue, from four threads at once.
    QList<QThread *> threads;
    // Sized in advance, so that each thread writes an element of its own and the vector is not
    // resized meanwhile. A 0 left at the end means that the icon was not found.
    QVector<int> sizes(4, 0);
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the loop goes on changing it. No load() comes
        // before the lookup, so findIcon() has to load the catalogue itself.
        threads.append(QThread::create([&sizes, i] {
            FontAwesomeIconEntry entry;
            if (FontAwesomeLoader::findIcon(QStringLiteral("circle"), &entry))
                sizes[i] = FontAwesomeIconSvg(entry, QStringLiteral("solid")).size().width();
        }));
    }
    // The threads are all started before the first wait, so that they can overlap. Each must have
    // finished before it is deleted.
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    QCOMPARE(sizes, QVector<int>(4, 512));
    FontAwesomeIconEntry entry;
    QVERIFY(FontAwesomeLoader::load());
    QVERIFY(!FontAwesomeLoader::findIcon(QStringLiteral("no-such-icon"), &entry));
    QVERIFY(entry.isEmpty());
    QCOMPARE(FontAwesomeIconSvg(entry, QStringLiteral("solid")).size(), QSize());
}

void TestSvgImageRef::references_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<bool>("cleared");
    // The package's file of the icon expected; none for an empty picture.
    QTest::addColumn<QString>("expected");
    QTest::newRow("type 0: nothing") << 0 << "circle"
                                     << "solid" << false << "";
    // clear() runs after the setters. The type stays 1, so a type of 1 alone does not mean that
    // there is something to draw.
    QTest::newRow("cleared: still type 1, draws nothing") << 1 << "circle"
                                                          << "solid" << true << "";
    QTest::newRow("an icon in its style") << 1 << "circle"
                                          << "regular" << false << "regular/circle.svg";
    QTest::newRow("the style matched in lower case") << 1 << "circle"
                                                     << "Regular" << false << "regular/circle.svg";
    QTest::newRow("a style the icon lacks: its first style") << 1 << "circle"
                                                             << "brands" << false << "solid/circle.svg";
    QTest::newRow("no style: its first style") << 1 << "github"
                                               << "" << false << "brands/github.svg";
    QTest::newRow("a name the catalogue lacks: nothing") << 1 << "no-such-icon"
                                                         << "solid" << false << "";
}

void TestSvgImageRef::references()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, subKey);
    QFETCH(bool, cleared);
    QFETCH(QString, expected);
    SvgImageRef ref;
    ref.setType(type);
    ref.setKey(key);
    ref.setSubKey(subKey);
    if (cleared)
        ref.clear();
    QCOMPARE(ref.type(), type);
    const PackageIcon icon = packageIcon(expected);
    // Fails early when an icon is expected but its package file could not be read, so that this is
    // not taken for a wrong drawing.
    QCOMPARE(icon.path.isEmpty(), expected.isEmpty());
    QCOMPARE(ref.svgPath(), icon.path);
    QCOMPARE(ref.svgSize(), icon.size);
    const QString text = ref.svgText(Qt::black);
    if (expected.isEmpty())
        QVERIFY(text.isEmpty());
    else
        QVERIFY(text.contains(QStringLiteral("<path d=\"%1\" fill=\"rgba(0,0,0,1)\" />").arg(icon.path)));
    // The pixmap has the requested size even when there is nothing to draw; it is then fully
    // transparent and not null.
    const QImage pixmap = ref.toPixmap(QSize(24, 24), Qt::black).toImage();
    QCOMPARE(pixmap.size(), QSize(24, 24));
    QCOMPARE(isTransparent(pixmap), expected.isEmpty());
}

void TestSvgImageRef::svgTextOfOnePath()
{
    SvgImage image;
    QVERIFY(!image.viewBox().isValid());
    QVERIFY(image.path().isEmpty());
    image.setViewBox(QSize(10, 10));
    image.setPath(QStringLiteral("M0 0L10 10"));
    QCOMPARE(image.svgText(Qt::black),
             QStringLiteral("<svg version=\"1.1\" id=\"my_id\" xmlns=\"http://www.w3.org/2000/svg\" "
                            "viewBox=\"0 0 10 10\"><path d=\"M0 0L10 10\" fill=\"rgba(0,0,0,1)\" /></svg>"));
}

void TestSvgImageRef::iconFitsInNinetyFivePercentCentred()
{
    SvgImageRef ref;
    ref.setType(1);
    ref.setKey(QStringLiteral("circle"));
    ref.setSubKey(QStringLiteral("solid"));
    QCOMPARE(ref.svgSize(), QSize(512, 512));
    const QImage image = ref.toPixmap(QSize(40, 40), Qt::black).toImage();
    QCOMPARE(image.size(), QSize(40, 40));
    // 95 percent of 40 is 38, and the other 2 make a margin of 1 on each side. Opaque pixels may
    // lie in rows and columns 1 to 38, but not in 0 or 39.
    const QRect square(1, 1, 38, 38);
    int opaqueInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Counts full opacity alone, so the smoothed pixels at the rim are left out. A disc 38
            // across covers about 1134 pixels; the bound checked below is 1083 - 100 = 983, which
            // leaves room for the rim.
            const bool opaque = qAlpha(image.pixel(x, y)) == 255;
            QVERIFY2(!opaque || square.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            opaqueInside += opaque ? 1 : 0;
        }
    }
    // The disc fills most of its square.
    QVERIFY(opaqueInside > 38 * 38 * 3 / 4 - 100);
    // The alpha is checked separately because a QColor made from a pixel value ignores it.
    QCOMPARE(qAlpha(image.pixel(20, 20)), 255);
    QCOMPARE(QColor(image.pixel(20, 20)), QColor(Qt::black));
}

void TestSvgImageRef::readAndWrittenKeepsEverything()
{
    SvgImageRef ref;
    ref.setType(1);
    ref.setKey(QStringLiteral("address-book"));
    // The capital letter must survive writing and reading: matching in lower case belongs to the
    // lookup and does not change the stored sub key.
    ref.setSubKey(QStringLiteral("Regular"));
    const QString text = ref.toString(QStringLiteral("SvgImageRef"));
    SvgImageRef read;
    QVERIFY(read.fromString(text));
    QCOMPARE(read.type(), 1);
    QCOMPARE(read.key(), QStringLiteral("address-book"));
    QCOMPARE(read.subKey(), QStringLiteral("Regular"));
    QVERIFY(text.contains(QStringLiteral("<sub_key>Regular</sub_key>")));
}

void TestSvgImageRef::iconClasses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("classes");
    QTest::newRow("a solid icon") << 1 << "paper-plane"
                                  << "solid"
                                  << "fas fa-paper-plane";
    QTest::newRow("a regular icon, style in capitals") << 1 << "circle"
                                                       << "Regular"
                                                       << "far fa-circle";
    QTest::newRow("a brand") << 1 << "github"
                             << "brands"
                             << "fab fa-github";
    // The class follows the style drawn, so that the page and the pixmap show the same picture:
    // circle asked for as brands is solid in both.
    QTest::newRow("a style the icon lacks: the style drawn") << 1 << "circle"
                                                             << "brands"
                                                             << "fas fa-circle";
    QTest::newRow("type 0: none") << 0 << "circle"
                                  << "solid"
                                  << "";
    QTest::newRow("a name the catalogue lacks: none") << 1 << "no-such-icon"
                                                      << "solid"
                                                      << "";
    // A quote in the key would end the HTML attribute in which the classes stand, so this key
    // gives no classes at all.
    QTest::newRow("a name that would leave the attribute: none") << 1 << "circle\" onclick=\"x"
                                                                 << "solid"
                                                                 << "";
}

void TestSvgImageRef::iconClasses()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, subKey);
    QFETCH(QString, classes);
    SvgImageRef ref;
    ref.setType(type);
    ref.setKey(key);
    ref.setSubKey(subKey);
    QCOMPARE(ref.iconClasses(), classes);
}

void TestSvgImageRef::iconFitSize_data()
{
    QTest::addColumn<QSize>("viewBox");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QSize>("size");
    // The icon has to fit the box and the wanted size, so the smaller value counts for each side:
    // 165 by 28 and 30 by 30 leave 30 by 28, where a square gets 28. The font size is the height
    // reached.
    QTest::newRow("a square icon wanted higher than its box") << QSize(512, 512) << QSize(165, 28) << QSize(30, 30)
                                                              << 28 << QSize(28, 28);
    QTest::newRow("a square icon in a large box") << QSize(512, 512) << QSize(200, 100) << QSize(30, 30) << 30
                                                  << QSize(30, 30);
    // This view box is 1.25 times as wide as high. At the full width of 30 the height is 30 / 1.25
    // = 24, which is within the limit of 28.
    QTest::newRow("a wide icon fills the width") << QSize(640, 512) << QSize(165, 28) << QSize(30, 30) << 24
                                                 << QSize(30, 24);
    QTest::newRow("a box narrower than wanted") << QSize(512, 512) << QSize(20, 100) << QSize(30, 30) << 20
                                                << QSize(20, 20);
    QTest::newRow("a view box without height: unset") << QSize(512, 0) << QSize(165, 28) << QSize(30, 30) << -1
                                                      << QSize();
    QTest::newRow("a box without height: unset") << QSize(512, 512) << QSize(165, 0) << QSize(30, 30) << -1
                                                 << QSize();
}

void TestSvgImageRef::iconFitSize()
{
    QFETCH(QSize, viewBox);
    QFETCH(QSize, box);
    QFETCH(QSize, wanted);
    QFETCH(int, fontSize);
    QFETCH(QSize, size);
    IconFitSize fitted;
    fitted.fit(viewBox, box, wanted);
    QCOMPARE(fitted.fontSize(), fontSize);
    QCOMPARE(fitted.size(), size);
    // Font size and size are set or unset together, so a caller may test either one.
    QCOMPARE(fitted.size().isValid(), fontSize >= 0);
}

APP_TEST_MAIN(TestSvgImageRef)
#include "tst_svgimageref.moc"
