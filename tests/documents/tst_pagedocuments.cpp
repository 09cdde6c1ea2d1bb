/*
 * Builds page and template-layer documents in memory, sends them through XML text, files, the
 * clipboard form and copies, and compares what comes out with what went in. A second group sets
 * page properties and checks the file names, CSS and PHP text derived from them. Most tests come
 * in pairs: a _data slot fills a table and the slot of the same name fetches one row per run. Each
 * test builds its own documents and project, so the only state they share is what initTestCase
 * prepares: the registered test components and the path of the php program.
 */
#include "AppTestMain.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "DragDrop/DragContainerObject.h"
#include "OpenTestProject.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SExplorerProject.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Children of the root element that pages and template layers have in common, in the order they
// are written. The comparisons are between lists, so a moved key fails just as a missing one does.
const QStringList BASE_KEYS = {"PageTypeLayout",  "sync_inst", "resp",     "item_objects",
                               "edit_page_infos", "ft_datas",  "creation", "modification"};
// Leading children of page_properties in both kinds of document; each kind adds its own keys after
// these.
const QStringList BASE_PROPERTY_KEYS = {"html_head", "html_body_end", "php_page_beginning"};

// Marks the walk changed when it meets a component, and records the item uids it was given.
class ChangingExplorer : public SExplorerProject
{
public:
    void handle(Serializable *object) override
    {
        // The cast yields null for an anchor or another class, which is then passed over. The uid
        // and the kind recorded below are what the walk reports at that moment, not values read
        // from the object, so they test the walk's own bookkeeping.
        if (dynamic_cast<TestComponent *>(object)) {
            setModified(true);
            uids.append(currentItemUid());
            kinds.append(elementKind());
        }
    }
    // Both lists grow together, one entry per component met, and are not cleared between walks.
    QStringList uids;
    QList<int> kinds;
};

// Entries are added in the order of the codes given; multilingual output is a separate switch that
// callers set themselves.
void addLanguages(ProjectData &data, const QStringList &codes)
{
    for (const QString &code : codes)
        data.langSettings().addEntry(ProjectLangSettingsEntry(code));
}

} // namespace

// Page and template-layer documents: their file format and the page
// properties turned into names and generated text.
class TestPageDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase before the other slots and calls a slot ending in _data just
    // before its namesake. Renaming one half of a pair cuts the test off from its rows.
    void initTestCase();
    void pageKeyOrder();
    void templateKeyOrder();
    void documentRoundTrip();
    void creationAndModification();
    void legacyTextsReadNeverWritten();
    void customFileName_data();
    void customFileName();
    void keywords();
    void backgroundRepeat_data();
    void backgroundRepeat();
    void leastUsedLayerColor_data();
    void leastUsedLayerColor();
    void phpPage_data();
    void phpPage();
    void copyDocument();
    void aNulInATextSurvivesEveryTextForm_data();
    void aNulInATextSurvivesEveryTextForm();
    void aNulByteInTheXmlIsRefused_data();
    void aNulByteInTheXmlIsRefused();
    void exploreItemsWritesChangedDocument();
    void beforeSave();
    void fileLocation_data();
    void fileLocation();
    void phpPrologue_data();
    void phpPrologue();

private:
    // Filled once by initTestCase and read by phpPrologue to check the syntax of the generated
    // text.
    QString mPhp;
};

void TestPageDocuments::initTestCase()
{
    // Has to precede the tests that rebuild a TestComponent from text, where the object is created
    // from a stored class name.
    registerTestComponents();
    mPhp = QStandardPaths::findExecutable(QStringLiteral("php"));
    // A failure here stops the whole run: Qt Test skips the remaining test functions when
    // initTestCase fails.
    if (mPhp.isEmpty())
        QFAIL("php (php-cli) is required");
}

void TestPageDocuments::pageKeyOrder()
{
    PageData page;
    QDomDocument document;
    // Parsing the text again, rather than searching it, checks that it is well-formed and gives
    // the children in document order.
    QVERIFY(document.setContent(page.toString()));
    QCOMPARE(childNames(document.documentElement()), BASE_KEYS + QStringList{"page_properties"});
    // The full list for a page. A property added to the format must be added here too, at the
    // place where it is written.
    const QStringList propertyKeys = BASE_PROPERTY_KEYS + QStringList{"custom_page_name",
                                                                      "b_custom_page_name_lang_dependant",
                                                                      "template_uuids",
                                                                      "page_extension",
                                                                      "seo_ignore_by_search_engine",
                                                                      "seo_no_follow_links",
                                                                      "under_construction",
                                                                      "restricted_access",
                                                                      "color_bg",
                                                                      "img_bg",
                                                                      "img_bg_usage",
                                                                      "repeat_bg_horz",
                                                                      "repeat_bg_vert",
                                                                      "txt_MetaTitle",
                                                                      "txt_MetaDescription",
                                                                      "txt_CustomName",
                                                                      "keywords_lang",
                                                                      "keywords_nolang"};
    QCOMPARE(childNames(document.documentElement().firstChildElement(QStringLiteral("page_properties"))),
             propertyKeys);
    // A page has its uid from construction, before any save; other tests rely on this when they
    // register a fresh page as the homepage.
    QVERIFY(page.hasUID());
    QVERIFY(!page.properties().phpPageBeginning().isEnabled());
    QCOMPARE(page.properties().customName().autoTranslateOption(), 2);
}

void TestPageDocuments::templateKeyOrder()
{
    PageTemplateData layer;
    QDomDocument document;
    QVERIFY(document.setContent(layer.toString()));
    // A layer ends with one element more than a page, after page_properties. The next comparison
    // shows that its properties hold the three base keys and the editor colour, and none of the
    // page-only ones.
    QCOMPARE(childNames(document.documentElement()),
             BASE_KEYS + QStringList({"page_properties", "type_page_template"}));
    QCOMPARE(childNames(document.documentElement().firstChildElement(QStringLiteral("page_properties"))),
             BASE_PROPERTY_KEYS + QStringList{"edit_col_bg"});
    QCOMPARE(layer.properties().editorColor().color(), QColor(Qt::white));
}

void TestPageDocuments::documentRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.xml"));
    PageData page;
    page.setLabel(QStringLiteral("Home"));
    page.setLabelColor(QColor(QStringLiteral("#3498db")));
    page.pageResponsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->setPageHeight(2400);
    // The page's list holds this very object, not a copy, so the pointer remains usable after the
    // append and its uid can be compared with the one read back.
    auto *component = new TestComponent;
    component->mText = QStringLiteral("hello");
    component->place(QStringLiteral("960"), QSize(300, 100), QPointF(200, 100));
    page.items().append(component);
    auto *anchor = new DataWebAnchor;
    anchor->setLabel(QStringLiteral("top of news"));
    page.items().append(anchor);
    page.properties().setTemplateUuids({QStringLiteral("layer-a")});
    QString error;
    // The error text becomes the failure message, so a failed write shows its cause in the test
    // log.
    QVERIFY2(page.write(path, QString(), &error), qPrintable(error));

    PageData read;
    QVERIFY2(read.read(path, &error), qPrintable(error));
    QCOMPARE(read.getUID(), page.getUID());
    QCOMPARE(read.items().size(), 2);
    // Items come back in the order they were appended: the component at 0, the anchor at 1. The
    // class name shows that the concrete type was rebuilt.
    QCOMPARE(read.items().at(0)->className(), QStringLiteral("TestComponent"));
    QCOMPARE(read.items().at(0)->getUID(), component->getUID());
    QCOMPARE(read.anchors().size(), 1);
    QCOMPARE(read.anchors().first()->label(), QStringLiteral("top of news"));
    // Compares pointers: the lookup by uid must return the object in the list itself. The anchor
    // kept its uid through the file, or the lookup would miss it.
    QCOMPARE(read.itemByUid(anchor->getUID()), read.items().at(1));
    QCOMPARE(read.label(), QStringLiteral("Home"));
    QCOMPARE(read.labelColor(), QColor(QStringLiteral("#3498db")));
    QCOMPARE(read.templateUuids(), QStringList({"layer-a"}));
    // The page height and the component's placement have no check of their own above, so this
    // comparison is what can reveal their loss.
    QVERIFY(read.equals(page));
}

void TestPageDocuments::creationAndModification()
{
    // The construction is bracketed by two clock readings because its exact time can't be known.
    // Both bounds are inclusive, since the clock may return the same millisecond twice.
    const QDateTime before = QDateTime::currentDateTime();
    PageData page;
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(page.creation() >= before && page.creation() <= after);
    QVERIFY(page.modification().isNull());
    PageData read;
    // Neither writing to text nor reading from it may stamp a modification date, and the creation
    // date must be the stored one rather than the time of reading. Equality also requires the text
    // to keep the full precision of the date.
    QVERIFY(read.fromString(page.toString()));
    QCOMPARE(read.creation(), page.creation());
    QVERIFY(read.modification().isNull());
}

void TestPageDocuments::legacyTextsReadNeverWritten()
{
    // QFINDTESTDATA returns an empty string when the file is not found, so the next line separates
    // a missing fixture from a failed read.
    const QString path = QFINDTESTDATA("../data/documents/legacy_page.xml");
    QVERIFY(!path.isEmpty());
    PageData page;
    QString error;
    QVERIFY2(page.read(path, &error), qPrintable(error));
    PagePropertiesDatas &properties = page.properties();
    QCOMPARE(properties.metaTitle().toPlainText(QStringLiteral("en")), QStringLiteral("Welcome"));
    QCOMPARE(properties.metaTitle().toPlainText(QStringLiteral("fr")), QStringLiteral("Bienvenue"));
    QCOMPARE(properties.metaDescription().toPlainText(QStringLiteral("fr")),
             QStringLiteral("La page d'accueil"));
    QCOMPARE(properties.customName().toPlainText(QStringLiteral("en")), QStringLiteral("home"));
    QCOMPARE(properties.customName().toPlainText(QStringLiteral("fr")), QStringLiteral("accueil"));
    QCOMPARE(page.items().size(), 1);
    // The texts checked above must have moved to the present form: once the page is written again,
    // no member may carry the old name.
    QVERIFY(!memberNames(page.toString()).contains(QStringLiteral("mlng")));
}

void TestPageDocuments::customFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("perLanguage");
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<QString>("fileName");
    // Rows up to the accented one use the plain name and the later ones the text of the language.
    // In "../../etc/passwd" each dot and slash turns into one underscore, so the six leading
    // characters give six underscores and the result is a single file name without a folder.
    QTest::newRow("one character gives no name") << "A" << false << QString() << QString();
    QTest::newRow("lower-cased") << "About" << false << QString() << "about";
    QTest::newRow("blank becomes underscore") << "Contact Us" << false << QString() << "contact_us";
    QTest::newRow("no way out of the site folder")
        << "../../etc/passwd" << false << QString() << "______etc_passwd";
    QTest::newRow("no dot, slash or quote") << "it's.php" << false << QString() << "it_s_php";
    QTest::newRow("letters with accents stay") << "Équipe" << false << QString() << "équipe";
    QTest::newRow("per language") << "ignored" << true << "Accueil"
                                  << "accueil";
    // With the per-language option on, a missing text gives an empty result; there is no fallback
    // to the plain name.
    QTest::newRow("per language without a text") << "ignored" << true << QString() << QString();
    QTest::newRow("per language path") << "ignored" << true << "a\\b"
                                       << "a_b";
}

void TestPageDocuments::customFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, perLanguage);
    QFETCH(QString, languageName);
    QFETCH(QString, fileName);
    PagePropertiesDatas properties;
    properties.setCustomPageName(name);
    properties.setCustomPageNameLangDependant(perLanguage);
    // An empty cell leaves the text unset, so that row tests a language without any text.
    if (!languageName.isEmpty())
        properties.customName().setPlainText(QStringLiteral("fr"), languageName);
    QCOMPARE(properties.customFileName(QStringLiteral("fr")), fileName);
}

void TestPageDocuments::keywords()
{
    PagePropertiesDatas properties;
    // Commas and line breaks both separate, empty pieces are dropped and blanks are kept. Here the
    // pieces are "shoes", an empty one, " red boots" and " boots", which leaves three, two of them
    // with their leading blank.
    properties.setKeywordsNoLang(QStringLiteral("shoes,, red boots\n boots"));
    // Separators at the start, in the middle and at the end leave empty pieces at each of those
    // places; two words remain.
    properties.keywordsByLang().setPlainText(QStringLiteral("fr"), QStringLiteral("\nbottes,,rouges,"));
    QCOMPARE(properties.keywordsNoLang(), QStringList({"shoes", " red boots", " boots"}));
    QCOMPARE(properties.keywordsLang(QStringLiteral("fr")), QStringList({"bottes", "rouges"}));
    QVERIFY(properties.keywordsLang(QStringLiteral("en")).isEmpty());
}

void TestPageDocuments::backgroundRepeat_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("css");
    // Repeating both ways is the CSS default, so nothing needs to be written. The other three
    // combinations each need a declaration.
    QTest::newRow("both: no rule") << true << true << QString();
    QTest::newRow("horizontal only") << true << false << "background-repeat:repeat-x;";
    QTest::newRow("vertical only") << false << true << "background-repeat:repeat-y;";
    QTest::newRow("neither") << false << false << "background-repeat:no-repeat;";
}

void TestPageDocuments::backgroundRepeat()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QString, css);
    PagePropertiesDatas properties;
    properties.setRepeatHorizontal(horizontal);
    properties.setRepeatVertical(vertical);
    CssBlock block;
    properties.writeBackgroundRepeatCss(&block);
    QCOMPARE(block.declarations(), css);
}

void TestPageDocuments::leastUsedLayerColor_data()
{
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("color");
    // With all counts equal at zero the answer is still fixed, so ties are settled by a set order
    // and not by chance.
    QTest::newRow("no layer yet") << QStringList() << "#1abc9c";
    // Eleven colours have a count of one and #9b59b6 has zero, so it wins although it comes after
    // #1abc9c in the tie order.
    QTest::newRow("every colour used once but one")
        << QStringList{"#1abc9c", "#bdc3c7", "#f1c40f", "#3498db", "#e67e22", "#c0392b",
                       "#2ecc71", "#81ecec", "#a29bfe", "#fd79a8", "#fdcb6e"}
        << "#9b59b6";
    QTest::newRow("a colour used twice loses to the others")
        << QStringList{"#1abc9c", "#1abc9c"} << "#9b59b6";
    // The unknown colour is ignored, so the result equals that of the empty list.
    QTest::newRow("colours outside the palette do not count") << QStringList{"#123456"} << "#1abc9c";
}

void TestPageDocuments::leastUsedLayerColor()
{
    QFETCH(QStringList, used);
    QFETCH(QString, color);
    QList<QColor> colors;
    for (const QString &name : used)
        colors.append(QColor(name));
    // QColor::name() gives lower-case #rrggbb, so the expected values in the table must be
    // lower-case as well.
    QCOMPARE(BasePageData::leastUsedLayerColor(colors).name(), color);
}

void TestPageDocuments::phpPage_data()
{
    QTest::addColumn<int>("extension");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("pageCode");
    QTest::addColumn<bool>("projectCode");
    QTest::addColumn<bool>("php");
    // Each later row turns on one condition alone, proving that any of the four is enough to make
    // the page PHP. The first row has them all off and is the one that must stay plain.
    QTest::newRow("plain page") << 0 << false << false << false << false;
    QTest::newRow("PHP extension") << 1 << false << false << false << true;
    QTest::newRow("restricted access") << 0 << true << false << false << true;
    QTest::newRow("page PHP code") << 0 << false << true << false << true;
    QTest::newRow("project PHP code for the language") << 0 << false << false << true << true;
}

void TestPageDocuments::phpPage()
{
    QFETCH(int, extension);
    QFETCH(bool, restricted);
    QFETCH(bool, pageCode);
    QFETCH(bool, projectCode);
    QFETCH(bool, php);
    ProjectData data;
    PageData page;
    page.properties().setPageExtension(extension);
    page.properties().restrictedAccess().setEnabled(restricted);
    // The code is enabled and given a text for "en", the language asked about at the end; the
    // project's code below is set up the same way.
    if (pageCode) {
        page.properties().phpPageBeginning().setEnabled(true);
        page.properties().phpPageBeginning().setCode(QStringLiteral("en"),
                                                     QStringLiteral("session_start();"));
    }
    if (projectCode) {
        data.phpPageBeginning().setEnabled(true);
        data.phpPageBeginning().setCode(QStringLiteral("en"), QStringLiteral("session_start();"));
    }
    QCOMPARE(page.isPhpPage(QStringLiteral("en"), data), php);
}

void TestPageDocuments::copyDocument()
{
    PageData page;
    page.items().append(new TestComponent);
    DataSerializableItem *item = page.items().first();
    const QString before = page.toString();
    // Copying a document onto itself must change nothing. A copy that emptied its target first
    // would destroy its own source, which the pointer and text comparisons below would show.
    page.copy(page);
    QCOMPARE(page.items().first(), item);
    QCOMPARE(page.toString(), before);

    PageData other;
    other.copy(page);
    QCOMPARE(other.toString(), before);
    QCOMPARE(other.items().size(), 1);
    // The copy has its own item objects, so the two documents can be edited apart, yet the items
    // keep their uids and the text is identical.
    QVERIFY(other.items().first() != item);
    QCOMPARE(other.items().first()->getUID(), item->getUID());
}

// A text holding a NUL, as a document or a pasted payload may carry it
// (encoded), goes through a duplication, the clipboard and a copy whole.
void TestPageDocuments::aNulInATextSurvivesEveryTextForm_data()
{
    QTest::addColumn<bool>("inComponent");
    QTest::newRow("a NUL in a page document's label") << false;
    QTest::newRow("a NUL in the text of a component of a clipboard payload") << true;
}

void TestPageDocuments::aNulInATextSurvivesEveryTextForm()
{
    QFETCH(bool, inComponent);
    // Twelve characters with the NUL in seventh place. QString comparison covers the full length,
    // so a text cut at the NUL would arrive as "before" and fail.
    const QString text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    auto *page = new PageData;
    auto *component = new TestComponent;
    page->items().append(component);
    if (inComponent)
        component->mText = text;
    else
        page->setLabel(text);
    // Reads back the text under test, from the component or from the label. A null pointer or an
    // object of another class gives "not a page", which fails the comparison instead of crashing.
    // The static cast relies on the first item being the component appended above.
    const auto textOf = [inComponent](Serializable *object) {
        auto *document = dynamic_cast<PageData *>(object);
        if (!document)
            return QStringLiteral("not a page");
        return inComponent ? static_cast<TestComponent *>(document->items().first())->mText
                           : document->label();
    };

    // Duplicated as a page is, from its text form.
    std::unique_ptr<Serializable> duplicate(Serializable::newInstanceFromString(page->toString()));
    QCOMPARE(textOf(duplicate.get()), text);
    // Copied and pasted as the clipboard carries it: UTF-8 bytes.
    DragContainerObject copied;
    copied.append(page);
    DragContainerObject pasted;
    QString error;
    QVERIFY2(pasted.fromUtf8(copied.toString().toUtf8(), &error), qPrintable(error));
    QCOMPARE(textOf(pasted.first()), text);
    PageData copy;
    copy.copy(*page);
    QCOMPARE(textOf(&copy), text);
}

// XML text cannot hold a NUL: a document or a payload holding one is refused
// whole, never read up to it.
void TestPageDocuments::aNulByteInTheXmlIsRefused_data()
{
    QTest::addColumn<bool>("afterTheEnd");
    QTest::newRow("a NUL byte inside the payload") << false;
    QTest::newRow("a NUL byte after the end of the payload") << true;
}

void TestPageDocuments::aNulByteInTheXmlIsRefused()
{
    QFETCH(bool, afterTheEnd);
    DragContainerObject copied;
    auto *page = new PageData;
    // The label doubles as a marker that can be found in the serialized bytes, so it has to appear
    // there unchanged for the replacements below to hit it.
    page->setLabel(QStringLiteral("before after"));
    copied.append(page);
    QByteArray bytes = copied.toString().toUtf8();
    // The explicit size is needed in both branches, as a QByteArray built from a plain literal
    // stops at the first NUL. The second branch swaps the blank for a NUL, twelve bytes for
    // twelve, so nothing else in the payload moves.
    if (afterTheEnd)
        bytes += QByteArray("\0<trailing/>", 13);
    else
        bytes.replace(QByteArrayLiteral("before after"), QByteArray("before\0after", 12));
    DragContainerObject pasted;
    QString error;
    QVERIFY(!pasted.fromUtf8(bytes, &error));
    QVERIFY(!error.isEmpty());
    // Nothing may have been added before the refusal: the container is still empty.
    QCOMPARE(pasted.count(), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.xml"));
    // The file is written intact and then damaged on disk, so the read fails because of the NUL
    // alone. This half runs the same way for both rows.
    QVERIFY(page->write(path));
    QByteArray file = fileContent(path);
    file.replace(QByteArrayLiteral("before after"), QByteArray("before\0after", 12));
    QVERIFY(writeFile(path, file));
    PageData read;
    QVERIFY(!read.read(path, &error));
    // The message has to name the file, so that one bad document among many can be found.
    QVERIFY2(error.contains(path), qPrintable(error));
}

void TestPageDocuments::exploreItemsWritesChangedDocument()
{
    QTemporaryDir dir;
    PageData page;
    // Setting the path writes nothing. The file that exists after the walk can therefore only come
    // from exploreItems.
    page.setFilepath(dir.filePath(QStringLiteral("page.xml")));
    auto *component = new TestComponent;
    // The anchor comes before the component and must leave no entry, so the recorded list holds
    // one uid.
    page.items().append(new DataWebAnchor);
    page.items().append(component);

    ChangingExplorer explorer;
    page.exploreItems(&explorer);
    QCOMPARE(explorer.uids, QStringList({component->getUID()}));
    QCOMPARE(explorer.kinds, QList<int>({SExplorerProject::ELEM_PAGE_BODY}));
    // The kind applies only during the walk and is reset afterwards.
    QCOMPARE(explorer.elementKind(), int(SExplorerProject::ELEM_NONE));
    QVERIFY(QFile::exists(page.getFilepath()));

    PageData unchanged;
    unchanged.setFilepath(dir.filePath(QStringLiteral("unchanged.xml")));
    unchanged.items().append(new DataWebAnchor);
    // Reuses the explorer that reported a change on the previous page. The flag must not carry
    // over, or this untouched document would be written too.
    unchanged.exploreItems(&explorer);
    QVERIFY(!QFile::exists(unchanged.getFilepath()));
}

void TestPageDocuments::beforeSave()
{
    OpenTestProject open;
    open.setWorkFormats({"lg", "xs"});
    PageData page;
    auto *component = new TestComponent;
    // Placed for the 1024 width only. The record for 320 checked below has to be created by
    // beforeSaveItems.
    component->place(QStringLiteral("1024"), QSize(300, 100), QPointF(500, 200));
    page.items().append(component);
    RefResourceFileEntry resource;
    resource.forceUID(QStringLiteral("res-1"));
    // The resource must be listed before beforeSaveItems runs, because the usage is filled in from
    // the index at that point.
    open.project->resourcesHandler()->index().insertWithUniquePublicationName(resource);
    page.properties().backgroundImage().setUuidRes(QStringLiteral("res-1"));
    page.beforeSaveItems(open.project.get());
    QVERIFY(component->hasResponsiveData(ScreenResponsive(QStringLiteral("320"))));
    // The size is scaled by 320/1024 and rounded: 300 gives 93.75, hence 94, and 100 gives 31.25,
    // hence 31.
    QCOMPARE(component->record(QStringLiteral("320"))->geometry().size(), QSize(94, 31));
    QCOMPARE(page.properties().backgroundImageUsage().src(), QStringLiteral("res-1"));

    // A background the referential does not list keeps the usage it had,
    // and so its published picture, until the referential lists it again.
    page.properties().backgroundImage().setUuidRes(QStringLiteral("gone"));
    page.beforeSaveItems(open.project.get());
    QCOMPARE(page.properties().backgroundImageUsage().src(), QStringLiteral("res-1"));
    // No background chosen leaves none.
    page.properties().backgroundImage().setUuidRes(QString());
    page.beforeSaveItems(open.project.get());
    QVERIFY(page.properties().backgroundImageUsage().src().isEmpty());
}

void TestPageDocuments::fileLocation_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("css");
    // The language folder depends on the multilingual switch, since the project has two languages
    // in every row. The stylesheet follows the page's base name and folder, not its extension:
    // members.php and members.php.html both go with members.css.
    QTest::newRow("home page") << "home" << 2 << false << "index.html"
                               << "index.css";
    QTest::newRow("home page in its language folder") << "home" << 2 << true << "en/index.html"
                                                      << "en/index.css";
    QTest::newRow("custom name") << "contact" << 2 << false << "contact.html"
                                 << "contact.css";
    QTest::newRow("restricted page published") << "restricted" << 3 << false << "members.php"
                                               << "members.css";
    QTest::newRow("restricted page in preview") << "restricted" << 1 << false << "members.php.html"
                                                << "members.css";
    QTest::newRow("master layer") << "master" << 1 << false << "$master.html"
                                  << "$master.css";
}

void TestPageDocuments::fileLocation()
{
    QFETCH(QString, which);
    QFETCH(int, type);
    QFETCH(bool, multilingual);
    QFETCH(QString, path);
    QFETCH(QString, css);
    OpenTestProject open;
    addLanguages(open.data(), {"en", "fr"});
    open.data().langSettings().setMultilangEnabled(multilingual);
    PageData home;
    // The home page and the master layer are recognised by the uid stored in the project; neither
    // has a name set here, yet they become index and $master.
    open.data().setHomepage(home.getUID());
    PageData contact;
    contact.properties().setCustomPageName(QStringLiteral("Contact"));
    PageData restricted;
    restricted.properties().setCustomPageName(QStringLiteral("members"));
    restricted.properties().restrictedAccess().setEnabled(true);
    PageTemplateData master;
    open.data().setMaster(master.getUID());
    // A table row picks its document by name. QMap::value returns a null pointer for an unknown
    // key, so a new row must use one of these four names.
    const QMap<QString, BasePageData *> pages = {
        {"home", &home}, {"contact", &contact}, {"restricted", &restricted}, {"master", &master}};

    const GenerationPageLangContext language(open.data().langSettings(), QStringLiteral("en"));
    const PageFileLocation location(open.project.get(), pages.value(which), &language, type);
    QCOMPARE(location.pagePath(), path);
    QCOMPARE(location.cssPath(), css);
}

void TestPageDocuments::phpPrologue_data()
{
    QTest::addColumn<QString>("login");
    QTest::newRow("plain login") << QStringLiteral("Member");
    QTest::newRow("login holding a quote") << QStringLiteral("O'Brien\\");
}

void TestPageDocuments::phpPrologue()
{
    QFETCH(QString, login);
    OpenTestProject open;
    addLanguages(open.data(), {"en"});
    RestrictedAccount account;
    account.setLogin(login);
    open.data().restrictedAccess().setAccounts({account});
    PageData page;
    page.properties().setCustomPageName(QStringLiteral("it's"));
    page.properties().restrictedAccess().setEnabled(true);
    // The page refers to the account by uid, while the account itself is stored in the project;
    // both are needed for the login and the uid to reach the prologue.
    page.properties().restrictedAccess().setEntries({account.getUID()});

    SynchronizationProjectContext sync;
    sync.setGenerationType(2);
    sync.setProject(open.project.get());
    const GenerationPageLangContext language(open.data().langSettings(), QStringLiteral("en"));
    ComponentGenerationContext context(&sync, nullptr, language);
    // Receives the same generation type as the context above. The two are set separately, so they
    // have to be changed together.
    const PageFileLocation location(open.project.get(), &page, &language, 2);
    const QString prologue = page.properties().phpPrologue(&context, location);

    QString escapedLogin = login.toLower();
    escapedLogin.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"));
    // Two PHP blocks are expected, the page information and then the access check, and the name
    // it's appears as it_s in both places. Giving both values to one arg() call fills the markers
    // in a single pass, so a percent sign in a login is not taken for a marker.
    QCOMPARE(prologue,
             QStringLiteral(
                 "<?php \n$zq_page_infos = ['name_infos'=>['basename'=>'it_s','lang'=>'en','php'=>'it_s.php',"
                 "'trvo_base_res'=>'./']];\n"
                 "$zq_page_current_absolute_path = __DIR__.'/';\n"
                 "require_once(__DIR__.'/./trvo_res/standard/php/zqCommonPhpPage.php');\n"
                 "?>\n"
                 "<?php \n"
                 "require_once(__DIR__.'/./trvo_res/generated/trvoCommonPhpPage.php');\n"
                 "$zq_authorized_main_login = '%1';\n"
                 "$zq_authorized_uuids = ['%2'];\n"
                 "require_once(__DIR__.'/./trvo_res/standard/php/zqRestrictAccessFct.php');\n"
                 "?>\n")
                 .arg(escapedLogin, account.getUID()));

    QTemporaryDir dir;
    const QString path = dir.filePath(location.fileName());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A line of HTML follows the prologue, so php checks it in the position it has in a real page,
    // including the way back out of PHP mode.
    file.write(prologue.toUtf8() + "<html></html>\n");
    file.close();
    QProcess lint;
    // The -l option checks syntax without executing, so the files named by require_once need not
    // exist in the temporary folder.
    lint.start(mPhp, {QStringLiteral("-l"), path});
    QVERIFY(lint.waitForFinished(60000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardOutput().constData());

    // Only the context's type changes; the location still carries the earlier one. The empty
    // result therefore depends on the context alone.
    sync.setGenerationType(1);
    QVERIFY(page.properties().phpPrologue(&context, location).isEmpty());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// and its slots are found through that generated code.
APP_TEST_MAIN(TestPageDocuments)
#include "tst_pagedocuments.moc"
