/*
 * Checks how a page's use of a picture collection becomes published file names and URLs, and how
 * the usage and source records are written to XML and read back. Two helpers build usage records
 * from plain values, and the results are compared with literal strings. Three tests are
 * table-driven: Qt Test calls the slot ending in _data first, then runs its partner once per row.
 * The tests build their records locally and share no state.
 */
#include "AppTestMain.h"
#include "ComponentItems/ImageCollection/SlideshowImageCollectionSource.h"
#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "OpenTestProject.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QDomDocument>
#include <QTest>

namespace {

// Format numbers as the name table shows them: 1 gives .gif, 2 .jpg, 3 .svg and 4 .png. A default
// QRect stands for an uncropped picture and adds nothing to the file name.
WebImageCollectionEntryUsage entryUsage(const QString &uid, const QSize &size, const QRect &crop, int format,
                                        bool svg)
{
    WebImageCollectionEntryUsage entry;
    entry.setUuid(uid);
    entry.setSizeMaxImg(size);
    entry.setCrop(crop);
    entry.setFormat(format);
    entry.setSvg(svg);
    return entry;
}

WebImageCollectionUsage usageOf(const QString &collection)
{
    WebImageCollectionUsage usage;
    usage.setCollectionUuid(collection);
    return usage;
}

} // namespace

class TestImageCollections : public QObject
{
    Q_OBJECT
private slots:
    void publishedFileName_data();
    void publishedFileName();
    void publishedUrl_data();
    void publishedUrl();
    void storedUsageHoldsTheCollectionTwice();
    void firstCollectionOfAStoredUsageIsRead();
    void laterRequestOfAPictureWins();
    void keys();
    void sourceKeysAndCopies();
    void safeUids_data();
    void safeUids();
};

void TestImageCollections::publishedFileName_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QString>("name");
    QTest::newRow("jpeg: underscores dropped from collection and entry")
        << "{12_34}"
        << "ab_cd" << QSize(160, 120) << QRect() << 2 << false << "trvo_res/imgcoll/{1234}/160_120_abcd.jpg";
    // x, y, width and height are run together: 10, 20, 300 and 200 become 1020300200, placed
    // between the size and the entry uid.
    QTest::newRow("crop numbers follow the size without separators")
        << "{12_34}"
        << "ab_cd" << QSize(160, 120) << QRect(10, 20, 300, 200) << 2 << false
        << "trvo_res/imgcoll/{1234}/160_120_1020300200_abcd.jpg";
    // A size of -1 by -1 is written as it stands, giving -1_-1. Format 0 names no type, so the svg
    // flag decides the extension.
    QTest::newRow("svg flag without type gives svg")
        << "c"
        << "e" << QSize(-1, -1) << QRect() << 0 << true << "trvo_res/imgcoll/c/-1_-1_e.svg";
    QTest::newRow("svg type gives svg")
        << "c"
        << "e" << QSize(10, 20) << QRect() << 3 << false << "trvo_res/imgcoll/c/10_20_e.svg";
    QTest::newRow("gif") << "c"
                         << "e" << QSize(10, 20) << QRect() << 1 << false << "trvo_res/imgcoll/c/10_20_e.gif";
    QTest::newRow("png") << "c"
                         << "e" << QSize(10, 20) << QRect() << 4 << false << "trvo_res/imgcoll/c/10_20_e.png";
    QTest::newRow("no type and no svg: no extension")
        << "c"
        << "e" << QSize(10, 20) << QRect() << 0 << false << "trvo_res/imgcoll/c/10_20_e";
    QTest::newRow("unknown type: no extension")
        << "c"
        << "e" << QSize(10, 20) << QRect() << 9 << false << "trvo_res/imgcoll/c/10_20_e";
    // A CSS name cannot start with a digit, so 1a becomes _1a; with the separator before it the
    // name shows two underscores.
    QTest::newRow("entry uid made a css name")
        << "c"
        << "1a" << QSize(10, 20) << QRect() << 2 << false << "trvo_res/imgcoll/c/10_20__1a.jpg";
}

void TestImageCollections::publishedFileName()
{
    QFETCH(QString, collection);
    QFETCH(QString, entry);
    QFETCH(QSize, size);
    QFETCH(QRect, crop);
    QFETCH(int, format);
    QFETCH(bool, svg);
    QFETCH(QString, name);
    QCOMPARE(entryUsage(entry, size, crop, format, svg).publishedFileName(usageOf(collection)), name);
}

// The URL is the published file name behind a prefix that leads to the site's root: ./ from a root
// page, ../ from a page one language folder down.
void TestImageCollections::publishedUrl_data()
{
    QTest::addColumn<bool>("inLanguageFolder");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("url");
    QTest::newRow("root page") << false << "{12_34}"
                               << "./trvo_res/imgcoll/{1234}/160_120_abcd.jpg";
    QTest::newRow("page of a language folder") << true << "{12_34}"
                                               << "../trvo_res/imgcoll/{1234}/160_120_abcd.jpg";
    // Encoding works on UTF-8 bytes, so é turns into %C3%A9, while the space gives %20 and & gives
    // %26. The slashes between folders stay, as do the braces in the rows above.
    QTest::newRow("other characters are percent-encoded")
        << false << "a b&é"
        << "./trvo_res/imgcoll/a%20b%26%C3%A9/160_120_abcd.jpg";
}

void TestImageCollections::publishedUrl()
{
    QFETCH(bool, inLanguageFolder);
    QFETCH(QString, collection);
    QFETCH(QString, url);
    OpenTestProject open;
    // A reference into the project's own data: adding the language and switching on several
    // languages changes the open project. Both happen before the settings are handed to
    // setLanguages.
    ProjectLangSettings &languages = open.data().langSettings();
    QVERIFY(languages.addEntry(ProjectLangSettingsEntry(QStringLiteral("pt"))));
    languages.setMultilangEnabled(true);
    SynchronizationProjectContext sync;
    sync.setProject(open.project.get());
    sync.setLanguages(languages, {QStringLiteral("pt")});
    // QCOMPARE leaves the test on a mismatch, so first() below is not reached with an empty list.
    QCOMPARE(sync.languages().size(), 1);
    // A page of the site's root has no language folder.
    const GenerationPageLangContext language =
        inLanguageFolder ? sync.languages().first() : GenerationPageLangContext();
    // Confirms the set-up before the URL is compared: a default language context reports 0 and the
    // one for pt another value, so the rows really cover both cases.
    QCOMPARE(language.inLangFolder() != 0, inLanguageFolder);
    const ComponentGenerationContext context(&sync, nullptr, language);
    const WebImageCollectionEntryUsage entry =
        entryUsage(QStringLiteral("ab_cd"), QSize(160, 120), QRect(), 2, false);
    QCOMPARE(entry.publishedUrl(context, usageOf(collection)), url);
}

// The stored form carries uuid_coll twice with the same value, after the entries and the update
// uid. Dropping the repeated element as redundant changes the written form and fails here.
void TestImageCollections::storedUsageHoldsTheCollectionTwice()
{
    WebImageCollectionUsage usage = usageOf(QStringLiteral("c1"));
    usage.setUpdateUuid(QStringLiteral("u1"));
    usage.appendEntry(entryUsage(QStringLiteral("e1"), QSize(1, 2), QRect(), 2, false));
    QDomDocument document;
    QVERIFY(document.setContent(usage.toString(QString())));
    QStringList names;
    // Lists the direct children as name=text. Text is taken when the first child node is a text
    // node; otherwise text() on entries would gather the values nested in its items.
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName() + QLatin1Char('=') +
                     (child.hasChildNodes() && child.firstChild().isText() ? child.text() : QString());
    QCOMPARE(names, (QStringList{"entries=", "uuid_coll_update=u1", "uuid_coll=c1", "uuid_coll=c1"}));
    const QDomElement item =
        document.documentElement().firstChildElement(QStringLiteral("entries")).firstChildElement();
    QStringList entryKeys;
    for (QDomElement child = item.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        entryKeys << child.tagName();
    QCOMPARE(entryKeys, (QStringList{"uuid_entry", "svg", "fmt", "size_max_img", "crop"}));
}

// The two uuid_coll elements disagree here, to pin down which one counts: the second must not
// overwrite the first, and syncKey is built from the value kept, giving first-u.
void TestImageCollections::firstCollectionOfAStoredUsageIsRead()
{
    WebImageCollectionUsage usage;
    QVERIFY(usage.fromString(QStringLiteral("<WebImageCollectionUsage><uuid_coll_update>u</uuid_coll_update>"
                                            "<uuid_coll>first</uuid_coll><uuid_coll>second</uuid_coll>"
                                            "</WebImageCollectionUsage>")));
    QCOMPARE(usage.collectionUuid(), QStringLiteral("first"));
    QCOMPARE(usage.syncKey(), QStringLiteral("first-u"));
}

// The picture a is requested twice, at 1 by 1 and later at 3 by 3. entriesByUuid holds one value
// per uid, and the later request is the one kept.
void TestImageCollections::laterRequestOfAPictureWins()
{
    WebImageCollectionUsage usage;
    usage.appendEntry(entryUsage(QStringLiteral("a"), QSize(1, 1), QRect(), 2, false));
    usage.appendEntry(entryUsage(QStringLiteral("b"), QSize(2, 2), QRect(), 2, false));
    usage.appendEntry(entryUsage(QStringLiteral("a"), QSize(3, 3), QRect(), 2, false));
    const QMap<QString, WebImageCollectionEntryUsage> map = usage.entriesByUuid();
    QCOMPARE(map.keys(), (QStringList{"a", "b"}));
    QCOMPARE(map.value(QStringLiteral("a")).sizeMaxImg(), QSize(3, 3));
    usage.clearEntries();
    QVERIFY(usage.entries().isEmpty());
}

void TestImageCollections::keys()
{
    WebImageCollectionUsage usage = usageOf(QStringLiteral("coll"));
    usage.setUpdateUuid(QStringLiteral("upH872_320"));
    QCOMPARE(usage.syncKey(), QStringLiteral("coll-upH872_320"));
    usage.setBigPictures(true);
    // The big pictures flag goes along with a copy in memory but not through XML: the record read
    // back has it off. Code that needs the flag after loading has to set it again.
    const WebImageCollectionUsage copy = usage;
    QVERIFY(copy.bigPictures());
    WebImageCollectionUsage read;
    QVERIFY(read.fromString(usage.toString(QString())));
    QVERIFY(!read.bigPictures());
}

void TestImageCollections::sourceKeysAndCopies()
{
    SlideshowImageCollectionSource source;
    QVERIFY(!source.collectionUuid().isEmpty());
    QVERIFY(SlideshowImageCollectionSource().collectionUuid() != source.collectionUuid());
    // Before the first update the update uid is empty, so both keys consist of their fixed
    // endings, H872 and H87.
    QCOMPARE(source.updateUuid(), QString());
    QCOMPARE(source.updateKey(), QStringLiteral("H872"));
    QCOMPARE(source.bigPhotosUpdateKey(), QStringLiteral("H87"));
    // The two update uids are renewed by separate calls, and each key is its own uid followed by
    // its ending.
    source.setNewUpdateUuid();
    source.renewBigPhotosUpdateId();
    QVERIFY(!source.updateUuid().isEmpty());
    QCOMPARE(source.updateKey(), source.updateUuid() + QStringLiteral("H872"));
    QCOMPARE(source.bigPhotosUpdateKey(), source.bigPhotosUpdateUuid() + QStringLiteral("H87"));
    const QString before = source.updateUuid();
    source.setNewUpdateUuid();
    QVERIFY(source.updateUuid() != before);

    source.entries().append(DataItemSlideshowEntry());
    source.entries().last().setUuid(QStringLiteral("p1"));
    // The copy is constructed first and so already has a collection uid of its own; assignment
    // must replace it, along with the entries and the big photos uid.
    SlideshowImageCollectionSource copy;
    copy = source;
    QCOMPARE(copy.entries().size(), 1);
    QCOMPARE(copy.entries().first().uuid(), QStringLiteral("p1"));
    QCOMPARE(copy.collectionUuid(), source.collectionUuid());
    QCOMPARE(copy.bigPhotosUpdateUuid(), source.bigPhotosUpdateUuid());

    // Names and order are compared exactly, so a renamed or moved element fails here even if the
    // round trip below still works.
    QDomDocument document;
    QVERIFY(document.setContent(source.toString(QString())));
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    QCOMPARE(names, (QStringList{"uuid_img_collection", "uuid_img_collection_update", "entries",
                                 "uui_update_big_photos"}));
    SlideshowImageCollectionSource read;
    QVERIFY(read.fromString(source.toString(QString())));
    QCOMPARE(read.collectionUuid(), source.collectionUuid());
    QCOMPARE(read.entries().first().uuid(), QStringLiteral("p1"));
}

// The accepted rows use letters, digits, hyphens, underscores and braces. A collection uid serves
// as a folder name in the published path, so separators and the parent folder are refused, as is
// an empty uid.
void TestImageCollections::safeUids_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain uid") << "0f8a-12_b" << true;
    QTest::newRow("braces") << "{0f8a-12}" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("separator") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("space") << "a b" << false;
}

void TestImageCollections::safeUids()
{
    QFETCH(QString, uid);
    QFETCH(bool, safe);
    QCOMPARE(WebImageCollectionUsage::isSafeUid(uid), safe);
}

APP_TEST_MAIN(TestImageCollections)
#include "tst_imagecollections.moc"
