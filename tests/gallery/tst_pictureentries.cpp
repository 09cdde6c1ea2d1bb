/*
 * Checks the records behind gallery pictures: the entry with its uid, link and caption text, the
 * organizer record around it, the banner settings, older captions and shared caption styles. The
 * storage tests write a record with toString, then look at its element names or read the XML into
 * a fresh record and compare. linkedEntry supplies the filled entry that three of the tests start
 * from.
 */
#include "AppTestMain.h"
#include "ComponentItems/ImageCollection/DataItemSlideshowEntry.h"
#include "ComponentItems/ImageCollection/DataMultiLingualSlideShow.h"
#include "ComponentItems/ImageCollection/GalleryGraphicProperties.h"
#include "ComponentItems/ImageCollection/MixPropertySlideshow.h"
#include "LinkModel/EntityLinkType.h"
#include "LinkModel/EntityUrl_www.h"
#include "Project/Project.h"
#include "SmtDeportedBlockTextStyles.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The names of the element's child elements, in order.
QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// Parses the record's own XML; the element returned stands for the record and its children for the
// stored fields.
QDomElement rootOf(Serializable &record)
{
    QDomDocument document;
    document.setContent(record.toString(QString()));
    return document.documentElement();
}

DataItemSlideshowEntry linkedEntry()
{
    DataItemSlideshowEntry entry;
    entry.setUuid(QStringLiteral("e1"));
    entry.link().setType(LINK_URL);
    auto *url = new EntityUrl_www;
    url->setUrl(QStringLiteral("https://example.org/"));
    entry.link().setTarget(url);
    // Gives the text its one block, so that block(0) exists. sharedBlockStylesStyleEachCaption
    // counts on exactly one, as its two appended blocks must make three.
    entry.text().forceBlockCreation();
    entry.text().block(0).datas().setPlainText(QStringLiteral("fr"), QStringLiteral("Titre"));
    return entry;
}

} // namespace

class TestPictureEntries : public QObject
{
    Q_OBJECT
private slots:
    void ensureUuid_data();
    void ensureUuid();
    void entryKeysAndPicturePath();
    void organizerRecordReadsBackItsEntry();
    void bannerDefaults();
    void olderCaptionsAreRead();
    void sharedBlockStylesStyleEachCaption();
};

void TestPictureEntries::ensureUuid_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("an entry with a uid keeps it") << QStringLiteral("{kept-uid}");
    QTest::newRow("an entry without uid gets a fresh one") << QString();
}

void TestPictureEntries::ensureUuid()
{
    QFETCH(QString, stored);
    DataItemSlideshowEntry entry;
    entry.setUuid(stored);
    entry.ensureUuid();
    if (stored.isEmpty()) {
        QVERIFY(!entry.uuid().isEmpty());
        // A second entry shows that the uid is generated for the entry and is not a fixed fallback
        // value.
        DataItemSlideshowEntry other;
        other.ensureUuid();
        QVERIFY(other.uuid() != entry.uuid());
    } else {
        QCOMPARE(entry.uuid(), stored);
    }
}

void TestPictureEntries::entryKeysAndPicturePath()
{
    DataItemSlideshowEntry entry = linkedEntry();
    QCOMPARE(childNames(rootOf(entry)),
             (QStringList{QStringLiteral("link"), QStringLiteral("uuid_entry"), QStringLiteral("smt_txt")}));
    // Declared before the project so that the folder outlives it. path() has no trailing slash, so
    // one is added for the project; the picture is then found under photos, the collection uid and
    // the entry uid, without an extension.
    QTemporaryDir dir;
    Project project(nullptr, dir.path() + QLatin1Char('/'));
    QCOMPARE(entry.sourcePicturePath(&project, QStringLiteral("c9")),
             dir.path() + QStringLiteral("/photos/c9/e1"));
}

void TestPictureEntries::organizerRecordReadsBackItsEntry()
{
    MixPropertySlideshow written;
    written.entry() = linkedEntry();
    const QString xml = written.toString(QString());
    QDomElement root = rootOf(written);
    QCOMPARE(childNames(root), (QStringList{QStringLiteral("entry"), QStringLiteral("entry_loc")}));
    QCOMPARE(childNames(root.firstChildElement(QStringLiteral("entry_loc"))),
             (QStringList{QStringLiteral("label"), QStringLiteral("description")}));
    // text() gathers all nested text, so this one comparison shows that label and description are
    // both written empty, although the entry has a caption.
    QCOMPARE(root.firstChildElement(QStringLiteral("entry_loc")).text(), QString());

    MixPropertySlideshow read;
    QVERIFY(read.fromString(xml));
    // The comparisons after this one name single values, so a field that equals() did not look at
    // would still be noticed.
    QVERIFY(read.entry().equals(written.entry()));
    QCOMPARE(read.entry().uuid(), QStringLiteral("e1"));
    QCOMPARE(read.entry().link().type(), int(LINK_URL));
    QCOMPARE(read.entry().text().block(0).datas().toPlainText(QStringLiteral("fr")), QStringLiteral("Titre"));
}

void TestPictureEntries::bannerDefaults()
{
    GalleryGraphicProperties banner;
    QCOMPARE(banner.bannerPosition(), GalleryGraphicProperties::BannerPosition::Bottom);
    QCOMPARE(banner.bannerColor().color(), QColor(Qt::black));
    QDomElement root = rootOf(banner);
    QCOMPARE(childNames(root),
             (QStringList{QStringLiteral("banner_type_pos"), QStringLiteral("banner_col_bg")}));
    QCOMPARE(root.firstChildElement(QStringLiteral("banner_type_pos")).text(), QStringLiteral("2"));
    // Positions are stored as numbers, Bottom as 2 and Top as 1. Top differs from the default, so
    // the value read back must have come from the XML.
    banner.setBannerPosition(GalleryGraphicProperties::BannerPosition::Top);
    GalleryGraphicProperties read;
    QVERIFY(read.fromString(banner.toString(QString())));
    QCOMPARE(read.bannerPositionValue(), 1);
}

void TestPictureEntries::olderCaptionsAreRead()
{
    QFile file(QFINDTESTDATA("../data/gallery/mlng_v1_entry.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    DataMultiLingualSlideShow record;
    QVERIFY(record.fromString(QString::fromUtf8(file.readAll())));
    // The count matters for p2 below: value() gives a default entry for a missing key, so an empty
    // label alone would not show that a second entry was read.
    QCOMPARE(record.entries().size(), 2);
    QCOMPARE(record.entries().value(QStringLiteral("p1")).label(), QStringLiteral("Le pont"));
    QCOMPARE(record.entries().value(QStringLiteral("p1")).description(), QStringLiteral("Au <b>soir</b>"));
    QCOMPARE(record.entries().value(QStringLiteral("p2")).label(), QString());
    QVERIFY(!record.isVisibleInLanguage());
}

void TestPictureEntries::sharedBlockStylesStyleEachCaption()
{
    SmtDeportedBlockTextStyles styles;
    // The argument is the number of blocks wanted at least: asking for 1 after 2 removes nothing,
    // and the count stays at 2.
    styles.forceBlockCreation(2);
    styles.forceBlockCreation(1);
    QCOMPARE(styles.count(), 2);
    SmtStyleText white;
    white.setColor(QStringLiteral("#ffffff"));
    styles.style(1).setLocalStyle(white);
    SmtDeportedBlockTextStyles read;
    QVERIFY(read.fromString(styles.toString(QString())));
    QCOMPARE(read.count(), 2);

    DataItemSlideshowEntry entry = linkedEntry();
    // One block from linkedEntry and two more make three, one more than there are shared styles.
    entry.text().appendBlock(SmtTextBlockData());
    entry.text().appendBlock(SmtTextBlockData());
    QCOMPARE(entry.text().blockCount(), 3);
    // Styles are matched to blocks by index: block 0 gets the untouched black style, block 1 the
    // white one set above, and block 2 has no counterpart. The styles applied are those read back
    // from XML, so storage is covered too.
    read.applyTo(entry.text());
    QCOMPARE(entry.text().block(0).styleWrapper().localStyle().color(), QStringLiteral("#000000"));
    QCOMPARE(entry.text().block(1).styleWrapper().localStyle().color(), QStringLiteral("#ffffff"));
    // A block without a shared style keeps its own.
    QCOMPARE(entry.text().block(2).styleWrapper().localStyle().color(), QStringLiteral("#000000"));
}

APP_TEST_MAIN(TestPictureEntries)
#include "tst_pictureentries.moc"
