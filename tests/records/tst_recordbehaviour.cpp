/*
 * Checks how stored records behave beyond their XML shape: the keys that tie a record to what is
 * generated from it, how equality and emptiness are decided, whether copies share their items, and
 * how the explorers walk nested records. Table-driven tests carry factories or setup lambdas
 * through QTest columns as std::function values, so one test body can build or edit a different
 * record for each row. Two small helper classes note what an explorer does to them. Each test
 * builds its own records, and none relies on another having run first.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "ComponentItems/SocialToolbar/PictureGenericData.h"
#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "DatasMultiPart/LayerColorPalette.h"
#include "Properties/WColorRGBA.h"
#include "Sitemap/SitemapSyncInstance.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/FormSyncInstance.h"
#include "WebSynchronization/FullTextIndexSyncInstance.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/GenerationPage/PageSyncInstance.h"
#include "WebSynchronization/HtaccessProjectSyncInstance.h"
#include "WebSynchronization/LocalPubSettings.h"
#include "WebSynchronization/PageSyncInstanceMultilangIndex.h"
#include "WebSynchronization/RestrictedAccess/RestrictedWebsiteAccess.h"
#include "WebSynchronization/SExplorerProject.h"

#include <functional>
#include <memory>

using CodeSetup = std::function<void(HtmlCode &)>;
using SyncFactory = std::function<BaseSynchronizableObject *()>;
// QTest columns and QFETCH store values by meta type, so both function aliases must be declared.
// The macro specialises a Qt template and therefore has to stand at global scope, outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(CodeSetup)
Q_DECLARE_METATYPE(SyncFactory)

namespace {

// A record holding pictures, with a nested one, that counts usage updates.
class PictureHolder : public Serializable, public InterfaceImageContenair
{
    S_OBJECT(PictureHolder)
public:
    // Starts at zero in each holder, so a value of 1 after a refresh proves a single visit,
    // neither skipped nor repeated.
    int updates = 0;
    QString seenPage;
    // Owned by this holder. Null by default, which is what ends the nesting.
    std::unique_ptr<PictureHolder> inner;
    // Does not forward the call to inner, so a count on the nested holder can only come from the
    // explorer finding it by itself. The explorer is dereferenced unchecked and must not be null.
    void updateImageUsages(SExplorerImagePage *explorer) override
    {
        ++updates;
        seenPage = explorer->pageUid();
    }
    // This is the route by which an explorer can reach the nested holder. Without the null test,
    // the innermost holder would dereference an empty pointer.
    void sync() override
    {
        Serializable::sync();
        if (inner)
            context().sync(QStringLiteral("inner"), *inner);
    }
};

// Stores elementKind() at the moment each hook runs, which shows whether the kind is already set
// when exploring begins and still set when it ends.
class KindRecorder : public SExplorerProject
{
public:
    QList<int> kindsSeen;
    void onBeginExplore() override { kindsSeen.append(elementKind()); }
    void onEndExplore() override { kindsSeen.append(elementKind()); }
};

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which QtTest then runs
// once for each row. The remaining slots run once.
class TestRecordBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void syncKeys_data();
    void syncKeys();
    void newUpdateUuid();
    void imageUsageKeys_data();
    void imageUsageKeys();
    void imageUsageClearKeepsQuality();
    void searchIndexPaths();
    void localFolders_data();
    void localFolders();
    void customCode_data();
    void customCode();
    void accounts();
    void textFonts();
    void socialBarCopiesAreDeep();
    void pictureEmptiness_data();
    void pictureEmptiness();
    void colourEquality();
    void layerPalette();
    void imageExplorerReachesNestedHolders();
    void projectExplorerKinds();
};

// The test body sets the update uid to "u", so an expected key is either "u" alone or "u-"
// followed by a version: a page at version 7 gives "u-7".
void TestRecordBehaviour::syncKeys_data()
{
    QTest::addColumn<SyncFactory>("factory");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("generator");
    // The explicit SyncFactory is needed because a row value must have exactly the column's type,
    // and a bare lambda has a type of its own.
    QTest::newRow("page: version 7, its files' writer")
        << SyncFactory([] { return new PageSyncInstance(); }) << QStringLiteral("u-7")
        << QStringLiteral("PageGenerationObject");
    QTest::newRow(".htaccess: version 1, its file's writer")
        << SyncFactory([] { return new HtaccessProjectSyncInstance(); }) << QStringLiteral("u-1")
        << QStringLiteral("HtaccessGenerationObject");
    QTest::newRow("sitemap: the update uid, its file's writer")
        << SyncFactory([] { return new SitemapSyncInstance(); }) << QStringLiteral("u")
        << QStringLiteral("SitemapGenerationObject");
    QTest::newRow("language index: the update uid, its page's writer")
        << SyncFactory([] { return new PageSyncInstanceMultilangIndex(); }) << QStringLiteral("u")
        << QStringLiteral("PageGenerationObjectMultilangIndex");
    QTest::newRow("classic form: version 3, its script's writer")
        << SyncFactory([] { return new FormSyncInstance(); }) << QStringLiteral("u-3")
        << QStringLiteral("FormGenerationObject");
    QTest::newRow("search index: the update uid, its file's writer")
        << SyncFactory([] { return new FullTextIndexSyncInstance(); }) << QStringLiteral("u")
        << QStringLiteral("ProjectSearchFullTextGenerationObject");
}

// Checks the link between a record and its writer: the record's key must have the expected form,
// and the generation object made from the record must report the same key.
void TestRecordBehaviour::syncKeys()
{
    QFETCH(SyncFactory, factory);
    QFETCH(QString, expected);
    QFETCH(QString, generator);
    // The factory returns a bare pointer, so the test takes ownership here. The generation object
    // below is owned in the same way.
    std::unique_ptr<BaseSynchronizableObject> record(factory());
    record->setUuidUpdate(QStringLiteral("u"));
    QCOMPARE(record->syncKey(), expected);
    const std::unique_ptr<BaseGenerableObject> object(record->createGenerationObject());
    // A null object is turned into an empty name, so such a row fails with a readable comparison
    // instead of a crash.
    QCOMPARE(object ? object->typeName() : QString(), generator);
    if (object)
        QCOMPARE(object->key(), expected);
}

// Each call must give the record a fresh uid. The sync key contains that uid, so it changes along
// with it.
void TestRecordBehaviour::newUpdateUuid()
{
    PageSyncInstance record;
    setNewUpdateUuid(&record);
    const QString first = record.uuidUpdate();
    setNewUpdateUuid(&record);
    QVERIFY(!first.isEmpty());
    QVERIFY(record.uuidUpdate() != first);
    // The key must follow the latest uid: after the second call it is the second uid plus "-7",
    // not the first.
    QCOMPARE(record.syncKey(), record.uuidUpdate() + QStringLiteral("-7"));
    // There is no result to compare for a null record; the check is that the call returns without
    // crashing.
    setNewUpdateUuid(nullptr);
}

// A key is built from an optional "2x", the source, the width and, for a type other than 0, "t"
// with the type. Source P, width 300, type 1 and double density give "2xP-300-t1-1". Double
// density also adds 2 to the list of densities.
void TestRecordBehaviour::imageUsageKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("doubleDensity");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("densities");
    QTest::newRow("single density") << 0 << false << QStringLiteral("P-300-1") << QList<int>{1};
    QTest::newRow("double density prefixed 2x")
        << 0 << true << QStringLiteral("2xP-300-1") << QList<int>{1, 2};
    QTest::newRow("another type than 0 joins the key")
        << 1 << false << QStringLiteral("P-300-t1-1") << QList<int>{1};
    QTest::newRow("another type, double density")
        << 1 << true << QStringLiteral("2xP-300-t1-1") << QList<int>{1, 2};
}

void TestRecordBehaviour::imageUsageKeys()
{
    QFETCH(int, type);
    QFETCH(bool, doubleDensity);
    QFETCH(QString, key);
    QFETCH(QList<int>, densities);
    WebImageUsage usage;
    usage.setType(type);
    usage.setSrc(QStringLiteral("P"));
    usage.setSize(QSize(300, 120));
    usage.setDoubleDensity(doubleDensity);
    QCOMPARE(usage.generationKey(), key);
    QCOMPARE(usage.densities(), densities);
    // The height is not part of the key.
    usage.setSize(QSize(300, 999));
    QCOMPARE(usage.generationKey(), key);
}

// The fields are first moved away from their defaults, so one that clear() skipped would show up.
// The JPEG quality is the exception and must keep its 60.
void TestRecordBehaviour::imageUsageClearKeepsQuality()
{
    WebImageUsage usage;
    usage.setType(1);
    usage.setSrc(QStringLiteral("P"));
    usage.setSize(QSize(10, 10));
    usage.setDoubleDensity(true);
    usage.setJpegQuality(60);
    usage.clear();
    QCOMPARE(usage.type(), 0);
    QVERIFY(usage.isSrcEmpty());
    // An unset QSize is -1 by -1, which is invalid, while 0 by 0 counts as valid. Clearing
    // therefore has to restore the unset size, not a zero one.
    QVERIFY(!usage.size().isValid());
    QVERIFY(!usage.isDoubleDensity());
    QCOMPARE(usage.jpegQuality(), 60);
}

// The language ends up in the file name. The second path is the same file seen from a folder one
// level down, hence the leading "../".
void TestRecordBehaviour::searchIndexPaths()
{
    FullTextIndexSyncInstance index;
    index.setLang(QStringLiteral("fr"));
    QCOMPARE(index.indexFilePath(), QStringLiteral("trvo_res/generated/trvoSearchFullText_fr.js"));
    QCOMPARE(index.indexFilePathFromLanguageFolder(),
             QStringLiteral("../trvo_res/generated/trvoSearchFullText_fr.js"));
}

void TestRecordBehaviour::localFolders_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("generation");
    // Without a chosen folder both paths must stay empty. Adding the slash or the subfolder anyway
    // would give "/" or "/trvo_local/", at the root of the disk.
    QTest::newRow("none chosen") << QString() << QString() << QString();
    QTest::newRow("plain folder") << QStringLiteral("/home/u/site") << QStringLiteral("/home/u/site/")
                                  << QStringLiteral("/home/u/site/trvo_local/");
    // The "x/.." pair cancels out and the slash already present is not doubled, so this row ends
    // at the same two paths as the plain folder.
    QTest::newRow("trailing slash and dots cleaned")
        << QStringLiteral("/home/u/x/../site/") << QStringLiteral("/home/u/site/")
        << QStringLiteral("/home/u/site/trvo_local/");
}

void TestRecordBehaviour::localFolders()
{
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    QFETCH(QString, generation);
    LocalPubSettings settings;
    settings.setLocalFolder(chosen);
    QCOMPARE(settings.folder(), folder);
    QCOMPARE(settings.generationFolder(), generation);
}

// Each setup edits a new HtmlCode, and the body then asks for the code in "fr". The order of the
// calls inside a setup matters, because setCode() stores to a different place once the code
// depends on the language.
void TestRecordBehaviour::customCode_data()
{
    QTest::addColumn<CodeSetup>("setup");
    QTest::addColumn<QString>("codeFr");
    QTest::addColumn<bool>("hasCodeFr");
    QTest::newRow("new record has no code") << CodeSetup([](HtmlCode &) {}) << QString() << false;
    // The text is set under "en" but read under "fr": while the code is not language dependent,
    // the language argument makes no difference.
    QTest::newRow("shared code for every language")
        << CodeSetup([](HtmlCode &c) { c.setCode(QStringLiteral("en"), QStringLiteral("x")); })
        << QStringLiteral("x") << true;
    // Once codes are kept per language, "fr" has none of its own. The result is empty and does not
    // fall back to "shared" or to the "en" text.
    QTest::newRow("per language hides the shared code until set") << CodeSetup([](HtmlCode &c) {
        c.setCode(QString(), QStringLiteral("shared"));
        c.setLangDependant(true);
        c.setCode(QStringLiteral("en"), QStringLiteral("en only"));
    }) << QString() << false;
    // Turning language dependence on and off again must not lose the first text, so "shared"
    // returns and "fr code" is no longer used.
    QTest::newRow("switching back brings the shared code back") << CodeSetup([](HtmlCode &c) {
        c.setCode(QString(), QStringLiteral("shared"));
        c.setLangDependant(true);
        c.setCode(QStringLiteral("fr"), QStringLiteral("fr code"));
        c.setLangDependant(false);
    }) << QStringLiteral("shared") << true;
    // Here the two getters differ on purpose: code() still returns the stored text, while
    // hasCode() also takes the enabled flag into account.
    QTest::newRow("disabled keeps its code but has none") << CodeSetup([](HtmlCode &c) {
        c.setCode(QString(), QStringLiteral("kept"));
        c.setEnabled(false);
    }) << QStringLiteral("kept") << false;
}

void TestRecordBehaviour::customCode()
{
    QFETCH(CodeSetup, setup);
    QFETCH(QString, codeFr);
    QFETCH(bool, hasCodeFr);
    HtmlCode code;
    setup(code);
    QCOMPARE(code.code(QStringLiteral("fr")), codeFr);
    QCOMPARE(code.hasCode(QStringLiteral("fr")), hasCodeFr);
    // Declared first and assigned afterwards, so that the assignment operator is exercised and not
    // the copy constructor. Comparing XML also covers stored text that code("fr") does not return,
    // such as the shared code hidden by a language.
    HtmlCode copy;
    copy = code;
    QCOMPARE(copy.toString(), code.toString());
}

// Writes the access list to XML, reads it into a second object and looks the account up by the uid
// of the original, so the lookup succeeds only if the uid survives the trip.
void TestRecordBehaviour::accounts()
{
    RestrictedAccount user;
    user.setLogin(QStringLiteral("Alice"));
    RestrictedWebsiteAccess access;
    access.setAccounts({user});

    RestrictedWebsiteAccess read;
    QVERIFY(read.fromString(access.toString()));
    RestrictedAccount found;
    QVERIFY(read.findAccount(user.getUID(), &found));
    QCOMPARE(found.login(), QStringLiteral("Alice"));
    QVERIFY(found.isUser());
    // A failed lookup must leave the output account untouched, because the checks below still
    // expect it to be Alice.
    QVERIFY(!read.findAccount(QStringLiteral("nobody"), &found));

    // An empty filter matches. "LIC" matches because it occurs inside "Alice" when case is
    // ignored; "bob" does not occur in it.
    QVERIFY(found.matches(QString()));
    QVERIFY(found.matches(QStringLiteral("LIC")));
    QVERIFY(!found.matches(QStringLiteral("bob")));
}

void TestRecordBehaviour::textFonts()
{
    // Called twice on purpose: the list below holds each default font once, so a second call that
    // added them again would fail the comparison.
    ProjectTextFonts::initDefaultEditorFonts();
    ProjectTextFonts::initDefaultEditorFonts();
    const QStringList expectedDefaults = {QStringLiteral("Arial"),           QStringLiteral("Trebuchet MS"),
                                          QStringLiteral("Lucida Sans"),     QStringLiteral("Tahoma"),
                                          QStringLiteral("Verdana"),         QStringLiteral("Impact"),
                                          QStringLiteral("Courier New"),     QStringLiteral("Monaco"),
                                          QStringLiteral("Times New Roman"), QStringLiteral("Georgia")};

    SmtWebfontContainer webFonts;
    webFonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), {QStringLiteral("700")}));
    // An entry of the base type, placed between two real fonts, must add no editor font and must
    // not stop Lato from being read after it.
    webFonts.insert(new SmtBaseWebFontDatas());
    webFonts.insert(new WebFont_GFont_Datas(QStringLiteral("Lato"), {}));
    ProjectTextFonts fonts;
    fonts.addWebFonts(webFonts);

    QStringList names;
    const QList<EditorTextFont> all = fonts.editorFonts();
    for (const EditorTextFont &f : all)
        names.append(f.name());
    // Web fonts come first, in the order they were inserted, followed by the ten defaults. So
    // index 0 is Roboto and index 2 is Arial, the first standard font.
    QCOMPARE(names, QStringList({QStringLiteral("Roboto"), QStringLiteral("Lato")}) + expectedDefaults);
    QCOMPARE(all.at(0).typeFont(), EditorTextFont::FONT_WEB);
    QCOMPARE(all.at(0).variantFonts(), QStringList{QStringLiteral("700")});
    QCOMPARE(all.at(2).typeFont(), EditorTextFont::FONT_STANDARD);
}

void TestRecordBehaviour::socialBarCopiesAreDeep()
{
    SocialToolbarSettings bar;
    auto *item = new SocialToolbarItemData();
    item->setLink(QStringLiteral("https://example.org/"));
    bar.items().append(item);

    SocialToolbarSettings copy(bar);
    SocialToolbarSettings assigned;
    // Two items are already present, so the assignment has to replace them: appending would leave
    // three items instead of one.
    assigned.items().append(new SocialToolbarItemData());
    assigned.items().append(new SocialToolbarItemData());
    assigned = bar;
    for (SocialToolbarSettings *other : {&copy, &assigned}) {
        QCOMPARE(other->items().size(), 1);
        // A different pointer with the same XML is what makes the copy deep. The raw pointer kept
        // from above serves only for this comparison.
        QVERIFY(other->items().at(0) != item);
        QCOMPARE(other->toString(), bar.toString());
    }
    QVERIFY(bar.toString().contains(QLatin1String("class=\"SocialToolbarItemData\"")));
}

// The type decides which field counts, and the other field is filled so as to mislead. With type
// 0, an empty resource and icon "x", reading the icon by mistake would give false instead of true.
// An unknown type is empty even with both fields filled.
void TestRecordBehaviour::pictureEmptiness_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("empty");
    QTest::newRow("resource picture without uid") << 0 << QString() << QStringLiteral("x") << true;
    QTest::newRow("resource picture with uid") << 0 << QStringLiteral("r") << QString() << false;
    QTest::newRow("icon without name") << 1 << QStringLiteral("r") << QString() << true;
    QTest::newRow("icon with name") << 1 << QString() << QStringLiteral("envelope") << false;
    QTest::newRow("unknown kind") << 7 << QStringLiteral("r") << QStringLiteral("x") << true;
}

void TestRecordBehaviour::pictureEmptiness()
{
    QFETCH(int, type);
    QFETCH(QString, resource);
    QFETCH(QString, icon);
    QFETCH(bool, empty);
    PictureGenericData picture;
    picture.setTypePicto(type);
    picture.picto().setUuidRes(resource);
    picture.svgPicto().setKey(icon);
    QCOMPARE(picture.isEmpty(), empty);
}

void TestRecordBehaviour::colourEquality()
{
    // No colour is not opaque black: choosing black over no colour is a change.
    QVERIFY(WColorRGBA() != WColorRGBA(Qt::black));
    QVERIFY(WColorRGBA() == WColorRGBA());
    QVERIFY(WColorRGBA(Qt::black) == WColorRGBA(QColor(0, 0, 0)));
    QVERIFY(!WColorRGBA().isValid());
    // Only the alpha differs, 4 against 5, so equality must compare all four channels.
    QVERIFY(WColorRGBA(QColor(1, 2, 3, 4)) != WColorRGBA(QColor(1, 2, 3, 5)));
    // Alpha must also survive the text form, which is why the colour read back is compared with
    // its fourth channel included.
    WColorRGBA read;
    QVERIFY(read.fromString(WColorRGBA(QColor(1, 2, 3, 4)).toString()));
    QCOMPARE(read.color(), QColor(1, 2, 3, 4));
}

// Fixes both the twelve colours and their order. QColor::name() gives "#rrggbb", so alpha plays no
// part here.
void TestRecordBehaviour::layerPalette()
{
    QStringList names;
    for (const QColor &c : layerColorPalette())
        names.append(c.name());
    QCOMPARE(names,
             QStringList({QStringLiteral("#1abc9c"), QStringLiteral("#9b59b6"), QStringLiteral("#bdc3c7"),
                          QStringLiteral("#f1c40f"), QStringLiteral("#3498db"), QStringLiteral("#e67e22"),
                          QStringLiteral("#c0392b"), QStringLiteral("#2ecc71"), QStringLiteral("#81ecec"),
                          QStringLiteral("#a29bfe"), QStringLiteral("#fd79a8"), QStringLiteral("#fdcb6e")}));
}

void TestRecordBehaviour::imageExplorerReachesNestedHolders()
{
    PictureHolder outer;
    outer.inner = std::make_unique<PictureHolder>();
    // A plain QObject is enough, since the explorer is only asked to hand the same pointer back.
    QObject project;
    SExplorerImagePage explorer(QStringLiteral("page-1"), &project);
    // Only the outer holder is passed in. The nested one must be reached through the outer
    // holder's sync() and be given the same page uid.
    explorer.refresh(&outer);
    QCOMPARE(outer.updates, 1);
    QCOMPARE(outer.inner->updates, 1);
    QCOMPARE(outer.inner->seenPage, QStringLiteral("page-1"));
    QCOMPARE(explorer.project(), &project);
}

void TestRecordBehaviour::projectExplorerKinds()
{
    KindRecorder explorer;
    QCOMPARE(explorer.elementKind(), int(SExplorerProject::ELEM_NONE));
    QVERIFY(explorer.withTemplates());
    QCOMPARE(explorer.currentPage(), nullptr);
    explorer.beginExplore(SExplorerProject::ELEM_PAGE_BODY);
    explorer.endExplore();
    // The kind appears twice because both hooks must see it: it has to be set before
    // onBeginExplore() runs and reset only after onEndExplore() has run.
    QCOMPARE(explorer.kindsSeen,
             (QList<int>{SExplorerProject::ELEM_PAGE_BODY, SExplorerProject::ELEM_PAGE_BODY}));
    QCOMPARE(explorer.elementKind(), int(SExplorerProject::ELEM_NONE));
    QCOMPARE(SExplorerProject::elementKindName(1), QStringLiteral("ELEM_PAGE_PROPERTY"));
    // A number without a named kind must give the placeholder text and not a neighbouring name.
    QCOMPARE(SExplorerProject::elementKindName(3), QStringLiteral("????"));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the full class definition.
APP_TEST_MAIN(TestRecordBehaviour)
#include "tst_recordbehaviour.moc"
