/*
 * Tests the smart text from three sides: the context its editor gets from a project, the data it
 * stores and copies, and the HTML and CSS it generates. The generation tests share one fixture
 * that sets up the project and the contexts built on it; a test makes a text, generates it, then
 * reads the CSS of that one item or the CSS gathered for the page. Links travel as UTF-8 bytes,
 * and a data-link attribute in a block's HTML gives a position in the list of links stored with
 * it. Edit states and the link dialog runner outlive a single test, so they are reset before each
 * one.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "DatasMultiPart/InsertionContext.h"
#include "FileUtils.h"
#include "HTMLUtils.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityRefPage.h"
#include "OpenTestProject.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SmtContext.h"
#include "SmtStyleMgr.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QDomDocument>

#include <memory>

namespace {

// The two screens used throughout. Work formats "xs" and "md" lead to these keys, 320 and 960, as
// the first row of screensOfTheContext() shows.
const ScreenResponsive S320(QStringLiteral("320"));
const ScreenResponsive S960(QStringLiteral("960"));

// Gives a link in the form that setHtml() takes in its list and that the edit callback takes and
// returns. Comparisons are made on these bytes, so two links count as equal only when they are
// written exactly alike.
QByteArray linkData(EntityLink link)
{
    return link.toString().toUtf8();
}

// The page is known by its uid alone and need not exist: several tests pass "p", which belongs to
// no page they create.
QByteArray pageLink(const QString &pageUid)
{
    EntityLink link;
    link.setType(LINK_PAGE);
    auto *target = new EntityRefPage();
    target->setPageUid(pageUid);
    link.setTarget(target);
    return linkData(link);
}

// The resource id is what ResourceUsageCollector finds and renames in
// pasteRemappingRewritesTheFileLink().
QByteArray fileLink(const QString &resource)
{
    EntityLink link;
    link.setType(LINK_FILE);
    auto *target = new EntityLinkFile();
    target->file().setUuidRes(resource);
    link.setTarget(target);
    return linkData(link);
}

// A smart text with a box on each screen and one block in English.
std::unique_ptr<DataItemSmartText> smartText(const QList<ScreenResponsive> &screens, int width = 300)
{
    // English is the only language that gets data, so contentStateFollowsTheLanguage() can expect
    // French to be empty. The default width of 300, less a margin of 10 on both sides, makes the
    // 280 in wrapWidthIsBoxLessMargins().
    auto text = std::make_unique<DataItemSmartText>();
    for (const ScreenResponsive &screen : screens)
        text->responsiveComp(ScreenKey(screen))->geometry().setSize(QSize(width, 100));
    SmtTextBlockData block;
    block.getForceLangDatas(QStringLiteral("en")).setHtml(QStringLiteral("<p>Hello</p>"));
    text->textContainer().appendBlock(block);
    return text;
}

ProjectLangSettingsEntry language(const QString &code)
{
    ProjectLangSettingsEntry entry(code);
    entry.setIsoCode(code);
    return entry;
}

// One generation of a kind for a project with the work screens.
struct Generation
{
    // The order matters: the project gets its screens and its language, and sync its type and
    // project, before the component context is built on them. The tests pass type 1 for the
    // published site and 4 for the editor.
    Generation(int type, const QStringList &formats)
    {
        open.setWorkFormats(formats);
        ProjectLangSettings &languages = open.data().langSettings();
        languages.addEntry(language(QStringLiteral("en")));
        sync.setGenerationType(type);
        sync.setProject(open.project.get());
        components = std::make_unique<ComponentGenerationContext>(
            &sync, nullptr, GenerationPageLangContext(languages, QStringLiteral("en")));
    }

    // Generates the component and returns its item context's HTML.
    QString generate(DataItemBase *component)
    {
        // Each call gets a new item context, so the common and per-screen CSS belong to the last
        // component alone. The component context stays, so extraCss() gathers rules over several
        // calls, which sharedStyleRuleOncePerPage() needs.
        item = std::make_unique<ItemGenerationContext>(components.get());
        component->generateHtml(item.get());
        return item->html();
    }
    // Uses the context left by generate(), so that has to run first; item is null until then. The
    // same holds for commonCss() and nestedCss().
    CssBlock *screenBlock(const ScreenResponsive &screen) { return item->screenCss()[screen].block(0); }
    QString commonCss() { return item->globalBlocks().block(0)->declarations(); }
    // Returns the rules that lie inside the component's own block for a screen. The parent
    // selector ".c" is chosen here and comes back in the expected strings.
    QString nestedCss(const ScreenResponsive &screen)
    {
        QString text;
        // A QTextStream over a QString appends to the string directly, so text is complete at the
        // return without a flush.
        QTextStream stream(&text);
        screenBlock(screen)->writeNested(stream, QStringLiteral(".c"), QString());
        return text;
    }

    // Members are destroyed in reverse order, so each context goes before the one it was built on:
    // item, then components, then sync, then the project. Keep this order when adding a member.
    OpenTestProject open;
    SynchronizationProjectContext sync;
    std::unique_ptr<ComponentGenerationContext> components;
    std::unique_ptr<ItemGenerationContext> item;
};

} // namespace

// The smart text: its rich-text context, its data and the HTML it writes.
class TestSmartText : public QObject
{
    Q_OBJECT

private slots:
    // Not a test: Qt Test calls a slot of this name before each test, and before each row of a
    // test with data.
    void init();
    void oneLanguageSiteListsOnlyTheFirst();
    void screensOfTheContext_data();
    void screensOfTheContext();
    void linkDialog_data();
    void linkDialog();
    void linkHtmlWithoutGenerationContextIsEmpty();
    void loweringForgetsItemAndBlock();
    void insertion_data();
    void insertion();
    void backgroundKinds_data();
    void backgroundKinds();
    void shadowFollowsEachScreensRotation();
    void editorAlwaysStartsWithTheShapeDivs();
    void publishedTextWithoutStripsHasNoShapeDiv();
    void stripsGoIntoTheShapeDivs_data();
    void stripsGoIntoTheShapeDivs();
    void innerDiv_data();
    void innerDiv();
    void wrapWidthIsBoxLessMargins_data();
    void wrapWidthIsBoxLessMargins();
    void typedMarkupIsPublishedAsText();
    void sharedStyleRuleOncePerPage();
    void sizeKeptPerScreenGoesIntoEachScreensRule_data();
    void sizeKeptPerScreenGoesIntoEachScreensRule();
    void contentStateFollowsTheLanguage();
    void linkExplorerVisitsEveryLanguage();
    void pasteRemappingRewritesTheFileLink();
    void keysAreWrittenInOrder();
    void fileWithOnlyTheMainKeysReadsWithDefaults();
    void copyIsDeep();
};

// Resets what is kept outside the test objects: the dialog runner, the sheet state and the button
// states. linkDialog(), insertion() and loweringForgetsItemAndBlock() change these, and the next
// test must not start with them.
void TestSmartText::init()
{
    // An empty runner takes the place of the one from linkDialog(), whose lambda refers to local
    // variables of a call that has ended.
    SmtContextBinder::setLinkDialogRunner({});
    SmtEditState::sheetState().setRaised(false);
    resetSmtButtonEditStates();
}

void TestSmartText::oneLanguageSiteListsOnlyTheFirst()
{
    OpenTestProject open;
    ProjectLangSettings &languages = open.data().langSettings();
    languages.setMultilangEnabled(true);
    // The languages the project came with are removed, so that "fr" becomes the first entry and
    // thus the one a single-language site must list.
    for (const QString &code : languages.activeLanguageCodes())
        languages.removeEntry(code);
    QVERIFY(languages.addEntry(language(QStringLiteral("fr"))));
    QVERIFY(languages.addEntry(language(QStringLiteral("en"))));
    // Both entries stay in the settings; only the switch goes off. The single language in the
    // context is therefore a choice made while filling it.
    languages.setMultilangEnabled(false);
    SmtContext context;
    fillSmtContext(open.project.get(), context, nullptr);
    QCOMPARE(context.langs.size(), 1);
    QCOMPARE(context.langs.first().code, QStringLiteral("fr"));
    languages.setMultilangEnabled(true);
    // The same context is filled again without being cleared. A count of 2 and not 3 shows that
    // the list is replaced, not extended.
    fillSmtContext(open.project.get(), context, nullptr);
    QCOMPARE(context.langs.size(), 2);
    // Addresses are compared: the context points at the project's own containers, so the project
    // has to outlive it.
    QCOMPARE(context.styleContainer, &open.data().smtStyles());
    QCOMPARE(context.webfontContainer, &open.data().smtWebfonts());
}

void TestSmartText::screensOfTheContext_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("no list: the work screens") << false << QStringList{"320", "960"};
    QTest::newRow("a list: the pair targets, virtual included") << true << QStringList{"320", "1440"};
}

// Fills a context with or without a list of screen pairs and compares the screen keys in order.
void TestSmartText::screensOfTheContext()
{
    QFETCH(bool, withList);
    QFETCH(QStringList, keys);
    OpenTestProject open;
    open.setWorkFormats({QStringLiteral("xs"), QStringLiteral("md")});
    // The context must list the first screen of each pair. 1440 is not one of the work screens and
    // still has to appear, while 960, the second of its pair, must not.
    const QList<GenerationScreenPair> pairs = {
        GenerationScreenPair(S320, S320),
        GenerationScreenPair(ScreenResponsive(QStringLiteral("1440")), S960)};
    SmtContext context;
    fillSmtContext(open.project.get(), context, withList ? &pairs : nullptr);
    QStringList found;
    for (const SmtEntryResp &screen : context.screens)
        found << screen.key;
    QCOMPARE(found, keys);
    // The width is the key read as a number, so the last screen has 960 without the list and 1440
    // with it.
    QCOMPARE(context.screens.last().width, keys.last().toInt());
    QVERIFY(!context.screens.first().name.isEmpty());
}

// kinds is the value the dialog must receive as its third argument. The two rejected rows differ
// in the flag that is set before the context is filled, which turns 27 into 219.
void TestSmartText::linkDialog_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("kinds");
    QTest::newRow("rejected, basic kinds") << false << false << 27;
    QTest::newRow("rejected, widened kinds") << true << false << 219;
    QTest::newRow("accepted") << false << true << 27;
}

// Puts a runner in place of the real dialog, edits a page link through the context's callback and
// checks what the dialog was offered and which bytes come back.
void TestSmartText::linkDialog()
{
    QFETCH(bool, extended);
    QFETCH(bool, accept);
    QFETCH(int, kinds);
    int asked = 0;
    // The runner changes the link even when it goes on to return false, so the rejected rows show
    // whether such a change leaks into the result.
    SmtContextBinder::setLinkDialogRunner([&](QWidget *, EntityLink &link, int allowed) {
        asked = allowed;
        link.setType(LINK_URL);
        return accept;
    });
    SmtContext context;
    context.extendedLinkKinds = extended;
    OpenTestProject open;
    fillSmtContext(open.project.get(), context, nullptr);
    // The flag is captured when the callback is installed.
    context.extendedLinkKinds = !extended;
    // The added newline makes the input differ from what pageLink() writes. In the rejected rows
    // out can equal in only when the original bytes are handed back, not when the link is written
    // anew.
    const QByteArray in = pageLink(QStringLiteral("p")) + "\n";
    QByteArray out;
    QCOMPARE(context.editLinkCallback(nullptr, in, out), accept);
    QCOMPARE(asked, kinds);
    if (accept) {
        EntityLink link;
        // After an accepted dialog the bytes are parsed again, because they now describe the link
        // as the runner left it.
        QVERIFY(link.fromString(QString::fromUtf8(out)));
        QCOMPARE(link.type(), int(LINK_URL));
    } else {
        QCOMPARE(out, in);
    }
}

void TestSmartText::linkHtmlWithoutGenerationContextIsEmpty()
{
    // The link data is well formed; the null context alone makes the result empty.
    QCOMPARE(smtLinkHtmlCallback(pageLink(QStringLiteral("p")), nullptr), QString());
}

// Raises a button state, gives it an item and a block, and checks that the reset puts back all
// three values.
void TestSmartText::loweringForgetsItemAndBlock()
{
    // A reference to the stored state, read again after the reset. The reset therefore has to
    // lower the entries in place; removing them would leave this reference dangling.
    SmtEditState &state = smtButtonEditState(QStringLiteral("k"));
    state.setRaised(true);
    state.setItemUid(QStringLiteral("u"));
    state.setBlockIndex(3);
    QVERIFY(smtButtonEditState(QStringLiteral("k")).isRaised());
    resetSmtButtonEditStates();
    QVERIFY(!state.isRaised());
    QCOMPARE(state.itemUid(), QString());
    QCOMPARE(state.blockIndex(), 0);
    // Asking for a key that was not used before is allowed and gives a state that is not raised.
    QVERIFY(!smtButtonEditState(QStringLiteral("new")).isRaised());
}

// mode is cast to InsertionMode: 1 in the paste rows, 2 in the click row. blocks is the count
// after the call, so a paste without a block goes from 0 to 1, while a click stays at 0.
void TestSmartText::insertion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withBlock");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("sheetRaisedAfter");
    QTest::newRow("paste without block gets one in the default style") << 1 << false << 1 << false;
    QTest::newRow("paste keeps existing blocks") << 1 << true << 1 << false;
    QTest::newRow("click adds no block") << 2 << false << 0 << true;
}

// Prepares a text for insertion and checks two effects: the block it may gain, and which edit
// states are lowered by it.
void TestSmartText::insertion()
{
    QFETCH(int, mode);
    QFETCH(bool, withBlock);
    QFETCH(int, blocks);
    QFETCH(bool, sheetRaisedAfter);
    OpenTestProject open;
    open.setWorkFormats({QStringLiteral("md")});
    SmtStyleText style;
    style.setLabel(QStringLiteral("Body"));
    style.setFontSize(19);
    // The project's only style. Its size of 19 shows later where an added block got its format
    // from.
    open.data().smtStyles().setStyles({style});
    auto text = withBlock ? smartText({S960}) : std::make_unique<DataItemSmartText>();
    const QString before = withBlock ? text->textContainer().toString() : QString();
    // Both states start raised, so that lowering can be seen. A paste lowers the sheet state and a
    // click leaves it raised; the button state is lowered in either case.
    SmtEditState::sheetState().setRaised(true);
    smtButtonEditState(QStringLiteral("k")).setRaised(true);

    InsertionContext insertion(static_cast<InsertionMode>(mode), open.project.get(), nullptr);
    insertion.setScreen(S960);
    text->prepareInsertion(insertion);

    QCOMPARE(text->textContainer().blockCount(), blocks);
    // A block that was there must come through unchanged. One that was added must give the
    // project's size of 19 at 960 from its own local style. The click row has no block, so neither
    // branch applies to it.
    if (withBlock)
        QCOMPARE(text->textContainer().toString(), before);
    else if (blocks == 1)
        QCOMPARE(text->textContainer().block(0).styleWrapper().localStyle().fontSize(S960.key()), 19);
    QCOMPARE(SmtEditState::sheetState().isRaised(), sheetRaisedAfter);
    QVERIFY(!smtButtonEditState(QStringLiteral("k")).isRaised());
}

// fill is cast to FillType: 1 for a plain colour, 2 for a gradient, 0 for none.
void TestSmartText::backgroundKinds_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("gradient");
    QTest::newRow("plain colour in the common block only") << 1 << true << false;
    QTest::newRow("gradient per screen, no colour") << 2 << false << true;
    QTest::newRow("none") << 0 << false << false;
}

// The plain colour is the same on each screen and goes into the common block, while the gradient
// goes into the block of each screen.
void TestSmartText::backgroundKinds()
{
    QFETCH(int, fill);
    QFETCH(bool, colour);
    QFETCH(bool, gradient);
    Generation generation(1, {QStringLiteral("xs"), QStringLiteral("md")});
    auto text = smartText({S320, S960});
    text->setFillType(static_cast<DataItemSmartText::FillType>(fill));
    // The colour is set in all three rows, so the gradient and empty rows show that it is left out
    // because of the fill type and not because it is missing.
    text->uniColor() = WColorRGBA(QColor(255, 0, 0));
    generation.generate(text.get());
    QCOMPARE(generation.commonCss().contains(QLatin1String("background-color:")), colour);
    for (const ScreenResponsive &screen : {S320, S960}) {
        const QString css = generation.screenBlock(screen)->declarations();
        // The search for "background:" does not match "background-color:", since the colon must
        // follow the word directly; that keeps the two kinds apart.
        QCOMPARE(css.contains(QLatin1String("background:")), gradient);
        QVERIFY(!css.contains(QLatin1String("background-color")));
    }
}

// The shadow is set once for the whole text, but its CSS is written per screen, because the box
// may be rotated differently on each.
void TestSmartText::shadowFollowsEachScreensRotation()
{
    Generation generation(1, {QStringLiteral("xs"), QStringLiteral("md")});
    auto text = smartText({S320, S960});
    text->shadow().setEnabled(true);
    // Only 960 is rotated; 320 keeps its own rotation, which gives the two shadows something to
    // differ in.
    text->responsiveComp(ScreenKey(S960))->geometry().setRotation(30);
    generation.generate(text.get());
    // Cuts one declaration out of the CSS, without its semicolon: "a:1;box-shadow:X;b:2" gives
    // "box-shadow:X". The result is empty when the screen has no shadow.
    auto shadowOf = [&](const ScreenResponsive &screen) {
        const QString css = generation.screenBlock(screen)->declarations();
        const int start = css.indexOf(QLatin1String("box-shadow:"));
        return start < 0 ? QString() : css.mid(start, css.indexOf(QLatin1Char(';'), start) - start);
    };
    // Both must exist before they are compared, as a missing shadow would also differ from one
    // that is present.
    QVERIFY(!shadowOf(S320).isEmpty());
    QVERIFY(!shadowOf(S960).isEmpty());
    QVERIFY(shadowOf(S320) != shadowOf(S960));
}

// In the editor the two shape divs are written even when no strips are set, and they come before
// the wrapper of the text.
void TestSmartText::editorAlwaysStartsWithTheShapeDivs()
{
    Generation generation(4, {QStringLiteral("md")});
    auto text = smartText({S960});
    const QString html = generation.generate(text.get());
    // Starts in the middle of the inner div's tag, so the styles before overflow are left open.
    // The class names need the item context, which exists only after generate().
    const QString start =
        QStringLiteral("overflow:hidden;' class='%1'>").arg(text->cssClasses(generation.item.get()));
    const int content = html.indexOf(start);
    // Rejects -1 for no match, and also 0, since the outer div and the beginning of this tag must
    // come first.
    QVERIFY2(content > 0, qPrintable(html));
    QVERIFY(html.mid(content + start.size())
                .startsWith(QLatin1String(
                    "<div class='textShape_960'></div><div class='textShape_960' style='height:0px;'></div>"
                    "<div class='trvo-smt-txt-wrap")));
}

// Counterpart of the editor's case: on the published page, without strips, no shape div is written
// for either screen.
void TestSmartText::publishedTextWithoutStripsHasNoShapeDiv()
{
    Generation generation(1, {QStringLiteral("xs"), QStringLiteral("md")});
    auto text = smartText({S320, S960});
    QVERIFY(!generation.generate(text.get()).contains(QLatin1String("textShape_")));
}

void TestSmartText::stripsGoIntoTheShapeDivs_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("editor") << 4;
    QTest::newRow("site") << 1;
}

// Strips reach the text by two ways. The editor takes them from the item context, with no screen
// given, and they land in the div of 320. The site takes them from the component context by text
// uid and screen, here 960, and no other screen gets a div.
void TestSmartText::stripsGoIntoTheShapeDivs()
{
    QFETCH(int, type);
    Generation generation(type, {QStringLiteral("xs"), QStringLiteral("md")});
    auto text = smartText({S320, S960});
    // Two rectangles of 40 by 10, one below the other, cover the left edge over the strip's height
    // of 20. The right width is 0, so the test looks for a left float.
    TextWrappingShape strip;
    strip.size = QSize(300, 20);
    strip.leftWidth = 40;
    strip.rightWidth = 0;
    strip.leftRects = {QRect(0, 0, 40, 10), QRect(0, 10, 40, 10)};
    // The item context is made by hand, because generate() would replace it with a new one and
    // lose the strips set on it.
    generation.item = std::make_unique<ItemGenerationContext>(generation.components.get());
    if (type == 4)
        generation.item->textWrapShapes() = {strip};
    else
        generation.components->textWrapShapes()[text->getUID()][S960] = {strip};
    text->generateHtml(generation.item.get());
    const QString html = generation.item->html();
    const QString mask = QStringLiteral("<div class='zqShapeMask' style='");
    if (type == 4) {
        QVERIFY2(html.contains(QStringLiteral("<div class='textShape_320'>") + mask), qPrintable(html));
    } else {
        QCOMPARE(html.count(QLatin1String("class='textShape_")), 1);
        QVERIFY2(html.contains(QStringLiteral("<div class='textShape_960'>") + mask), qPrintable(html));
    }
    QVERIFY(html.contains(QLatin1String("float:left;")));
}

// vAlign is 0 for top, 1 for middle and 2 for bottom. The middle row switches read-more on and
// still expects no class for it.
void TestSmartText::innerDiv_data()
{
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<bool>("readMore");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("readMoreClass");
    QTest::newRow("top") << 0 << false << QString() << false;
    QTest::newRow("top with read-more") << 0 << true << QString() << true;
    QTest::newRow("middle is a flex row, never read-more")
        << 1 << true << QStringLiteral("display:flex;flex-direction:row;") << false;
    QTest::newRow("bottom is a flex row")
        << 2 << false << QStringLiteral("display:flex;flex-direction:row;") << false;
}

// Checks how vertical alignment shapes the div around the text, and that read-more takes effect
// only on a text aligned to the top.
void TestSmartText::innerDiv()
{
    QFETCH(int, vAlign);
    QFETCH(bool, readMore);
    QFETCH(QString, style);
    QFETCH(bool, readMoreClass);
    Generation generation(1, {QStringLiteral("md")});
    auto text = smartText({S960});
    text->textContainer().setReadMore(readMore);
    text->textContainer().paragraphStyleWrapper().paragraphStyle().setVerticalAlign(
        static_cast<SmtParagraphStyle::VAlign>(vAlign));
    const QString html = generation.generate(text.get());
    const QString classes = text->cssClasses(generation.item.get()) +
                            (readMoreClass ? QStringLiteral(" trvo-read-more") : QString());
    // The two spaces after "div" belong to the output. A top text has an empty style, which leaves
    // "overflow:hidden;" alone. The two-argument arg() fills both places in one pass, so a percent
    // sign in the first value cannot be taken for the second place.
    const QString inner = QStringLiteral("<div  style='overflow:hidden;%1' class='%2'>").arg(style, classes);
    QVERIFY2(html.contains(inner), qPrintable(html));
    // Searches the whole HTML, so the class must not turn up on another element either.
    QCOMPARE(html.contains(QLatin1String("trvo-read-more")), readMoreClass);
    QVERIFY(html.startsWith(QStringLiteral("<div class=\"%1\">").arg(generation.item->compVisId())));
    // Both answers depend on the alignment and not on read-more: the two top rows differ in that
    // setting and expect the same.
    QCOMPARE(text->isTopAligned(), vAlign == 0);
    QCOMPARE(text->isTextWrapTarget(), vAlign == 0);
}

// The rule's width is the box less its margin on both sides: 300 - 2*10 = 280, 300 - 2*25 = 250
// and 15 - 2*10 = -5. A margin of -1 tells the test to set none, which leaves the default of 10.
void TestSmartText::wrapWidthIsBoxLessMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("css");
    QTest::newRow("default margin") << 300 << -1 << QStringLiteral(".c .trvo-smt-txt-wrap{width:280px;}\n");
    QTest::newRow("screen margin") << 300 << 25 << QStringLiteral(".c .trvo-smt-txt-wrap{width:250px;}\n");
    QTest::newRow("narrower than its margins")
        << 15 << 10 << QStringLiteral(".c .trvo-smt-txt-wrap{width:-5px;}\n");
}

void TestSmartText::wrapWidthIsBoxLessMargins()
{
    QFETCH(int, width);
    QFETCH(int, margin);
    QFETCH(QString, css);
    Generation generation(1, {QStringLiteral("xs"), QStringLiteral("md")});
    auto text = smartText({S320, S960}, width);
    // The margin is set for 960 alone, the screen whose rule is read below.
    if (margin >= 0)
        text->textContainer().paragraphStyleWrapper().paragraphStyle().margin().setComputedValue(
            margin, QStringLiteral("960"));
    generation.generate(text.get());
    // The whole nested text is compared, so this screen must have this one rule and no other.
    QCOMPARE(generation.nestedCss(S960), css);
}

// Plain text and HTML take different ways to the page. Plain text comes out escaped, so alert(1)
// can still be read there as text. HTML is filtered: the paragraph stays, the script goes together
// with its content, and so does the image.
void TestSmartText::typedMarkupIsPublishedAsText()
{
    Generation generation(1, {QStringLiteral("md")});
    auto text = smartText({S960});
    text->textContainer()
        .block(0)
        .getForceLangDatas(QStringLiteral("en"))
        .setPlainText(QStringLiteral("</p><script>alert(1)</script>"));
    SmtTextBlockData pasted;
    pasted.getForceLangDatas(QStringLiteral("en"))
        .setHtml(QStringLiteral("<p>ok</p><script>alert(2)</script><img src=x onerror=alert(3)>"));
    text->textContainer().appendBlock(pasted);
    const QString html = generation.generate(text.get());
    // Escaped text contains "&lt;script", which this search does not match, so only a real tag
    // would be found.
    QVERIFY(!html.contains(QLatin1String("<script")));
    QVERIFY(!html.contains(QLatin1String("<img")));
    QVERIFY(!html.contains(QLatin1String("alert(2)")));
    QVERIFY2(html.contains(QLatin1String("&lt;/p&gt;&lt;script&gt;alert(1)&lt;/script&gt;")),
             qPrintable(html));
    QVERIFY(html.contains(QLatin1String("<p>ok</p>")));
}

// Generates two texts that use the same shared style on one page, and counts the rules gathered in
// the component context.
void TestSmartText::sharedStyleRuleOncePerPage()
{
    Generation generation(1, {QStringLiteral("md")});
    SmtStyleText shared;
    shared.setFontSize(30);
    generation.open.data().smtStyles().setStyles({shared});
    auto first = smartText({S960});
    auto second = smartText({S960});
    // The blocks refer to the style by its uid, which has to match the one in the project's list
    // for the size to be found.
    first->textContainer().block(0).styleWrapper().setSharedStyle(shared.getUID());
    second->textContainer().block(0).styleWrapper().setSharedStyle(shared.getUID());
    generation.generate(first.get());
    generation.generate(second.get());
    const QString css = generation.components->extraCss();
    const QString rule = QStringLiteral(".trvo-smt-s-%1{font-size:30px;")
                             .arg(HTMLUtils::formatCompliantcssClassName(shared.getUID()));
    // The second text finds the style's rule already written and must not add another.
    QCOMPARE(css.count(rule), 1);
    // The paragraph rule belongs to the text and not to the shared style, so each of the two texts
    // brings its own.
    QCOMPARE(css.count(QLatin1String("{text-align:left;margin:10px;}")), 2);
}

void TestSmartText::sizeKeptPerScreenGoesIntoEachScreensRule_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("own style of the block") << false;
    QTest::newRow("shared style") << true;
}

// A size set for the phone alone reaches the published page as one rule per
// screen; the rule of the style, for every screen, carries no size.
void TestSmartText::sizeKeptPerScreenGoesIntoEachScreensRule()
{
    QFETCH(bool, shared);
    Generation generation(1, {QStringLiteral("xs"), QStringLiteral("md")});
    SmtStyleText style;
    // The first size counts for all screens; the second replaces it for 320 alone, with the
    // project's screens passed along. So 320 gets 24 and 960 keeps 32.
    style.setFontSize(32);
    style.setScreenFontSize(24, S320.key(), {S320.key(), S960.key()});
    auto text = smartText({S320, S960});
    SmtStyleWrapper &wrapper = text->textContainer().block(0).styleWrapper();
    // The same style by two routes: through its uid in the project's list, or held by the block
    // itself. The expected sizes are the same, and only the selector of the rules changes.
    if (shared) {
        generation.open.data().smtStyles().setStyles({style});
        wrapper.setSharedStyle(style.getUID());
    } else {
        wrapper.setLocalStyle(style);
    }
    generation.generate(text.get());
    // The text's number on the page is the one the generation gave it.
    const QString selector =
        shared ? QLatin1Char('.') + SmtStyleMgr::sharedStyleClass(style.getUID())
               : QStringLiteral(".trvo-smt-l%1-0").arg(generation.components->itemCounter());
    const QString css = generation.components->extraCss();
    // The style's own rule must still be there, but without a size, because it counts on all
    // screens and the sizes have moved to the per-screen rules.
    QVERIFY2(css.contains(selector + QLatin1Char('{')) && !css.contains(QStringLiteral("font-size")),
             qPrintable(css));
    // Looked up by the same selector as the common rule. If it is missing, the map is empty and
    // the check of its keys fails before a block is used.
    ScreenCssMap rules = generation.components->css().screenRules().value(selector);
    QCOMPARE(rules.keys(), QList<ScreenResponsive>({S320, S960}));
    QCOMPARE(rules[S320].block(0)->declarations(), QStringLiteral("font-size:24px;"));
    QCOMPARE(rules[S960].block(0)->declarations(), QStringLiteral("font-size:32px;"));
}

// One block is there in both cases, yet the answer differs: "en" has data from smartText() and
// "fr" has none. A text without blocks is empty as well.
void TestSmartText::contentStateFollowsTheLanguage()
{
    auto text = smartText({S960});
    QCOMPARE(text->contentState(LangKey(QStringLiteral("en"))), ContentState::Normal);
    QCOMPARE(text->contentState(LangKey(QStringLiteral("fr"))), ContentState::Empty);
    DataItemSmartText empty;
    QCOMPARE(empty.contentState(LangKey(QStringLiteral("en"))), ContentState::Empty);
}

// Checks that links are found in languages other than the one filled by smartText().
void TestSmartText::linkExplorerVisitsEveryLanguage()
{
    // The project is loaded from a copy in a temporary directory, which keeps the fixture itself
    // out of the test.
    QTemporaryDir dir;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), dir.path()));
    auto project = loadProject(dir.path() + QLatin1Char('/'));
    QVERIFY(project);
    Page *target = project->homePage();
    auto text = smartText({S960});
    // The link is stored under French, while the English text has none, so it is found only when
    // the visit goes beyond English.
    text->textContainer()
        .block(0)
        .getForceLangDatas(QStringLiteral("fr"))
        .setHtml(QStringLiteral("<a data-link=\"0\">x</a>"), {pageLink(target->uid())});
    SExplorerLinksAndAnchors explorer(target);
    explorer.setExploredPageUid(QStringLiteral("explored"));
    text->exploreChildren(&explorer);
    // The explorer was built for the target page and collects the pages that link to it. The set
    // therefore holds the uid of the explored page, not that of the target.
    QCOMPARE(explorer.linkingPages(), QSet<QString>{QStringLiteral("explored")});
}

// Uses the same collecting pass in two ways: first to list the file resources that the text's
// links use, then to rename one of them inside the stored link data.
void TestSmartText::pasteRemappingRewritesTheFileLink()
{
    auto text = smartText({S960});
    // A reference into the block, read again after German has been added and after the renaming,
    // so the English data must stay in place while other languages are added.
    SmtTextTranslatableItem &english = text->textContainer().block(0).getForceLangDatas(QStringLiteral("en"));
    english.setHtml(QStringLiteral("<a data-link=\"0\">f</a><a data-link=\"1\">p</a>"),
                    {fileLink(QStringLiteral("old")), pageLink(QStringLiteral("p"))});
    text->textContainer()
        .block(0)
        .getForceLangDatas(QStringLiteral("de"))
        .setHtml(QStringLiteral("<a data-link=\"0\">f</a>"), {fileLink(QStringLiteral("other"))});
    // A copy of the page link's bytes from before the renaming, to show later that they were not
    // touched.
    const QByteArray pageData = english.linkDatas().at(1);

    ResourceUsageCollector collector(nullptr);
    text->collectResources(&collector);
    // Page links add nothing to the list. "other" comes before "old" although English was filled
    // first, so the order is that of the language codes, "de" before "en".
    QCOMPARE(collector.usedUuids(), QStringList({QStringLiteral("other"), QStringLiteral("old")}));

    ResourceUsageCollector renamer(nullptr);
    // The map goes from old id to new id. With renaming on, collectResources() writes to the text
    // instead of merely reading it.
    renamer.setRenaming(true, {{QStringLiteral("old"), QStringLiteral("new")}});
    text->collectResources(&renamer);
    QCOMPARE(english.linkDatas().at(0), fileLink(QStringLiteral("new")));
    // The page link must be the same to the byte; a link without a file resource is not to be
    // altered by the pass.
    QCOMPARE(english.linkDatas().at(1), pageData);
}

void TestSmartText::keysAreWrittenInOrder()
{
    DataItemSmartText text;
    QDomDocument document;
    QVERIFY(document.setContent(text.toString()));
    QStringList keys;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        keys << e.tagName();
    // Keys before type_fill are left out of the comparison. The rest runs to the end of the
    // element, so an additional key after smt_text would fail too.
    const QStringList own = keys.mid(keys.indexOf(QStringLiteral("type_fill")));
    QCOMPARE(own, QStringList({"type_fill", "uni_color", "gradient", "shadow", "border", "radius", "resp",
                               "mlng", "smt_text"}));
}

// Reads a text that has only resp, mlng and smt_text, all of them empty lists. Reading must
// succeed, and the members that are missing from the XML must have usable defaults.
void TestSmartText::fileWithOnlyTheMainKeysReadsWithDefaults()
{
    DataItemSmartText text;
    QVERIFY(text.fromString(
        QStringLiteral("<DataItemSmartText><resp><objects type=\"Map[ScreenResponsive]="
                       "DataResponsiveSmartText\"/></resp><mlng><objects "
                       "type=\"Map[QString]=DatasMultilingualComp\"/></mlng><smt_text><blocks "
                       "type=\"List[SmtTextBlockData]\"/></smt_text></DataItemSmartText>")));
    // The default fill is a plain colour, but a fully transparent one, so a text read without
    // these keys shows no background.
    QCOMPARE(text.fillType(), DataItemSmartText::FillType::UniColor);
    QCOMPARE(text.uniColor().toCss(), WColorRGBA(Qt::transparent).toCss());
    QVERIFY(!text.shadow().isEnabled());
    QCOMPARE(text.textContainer().blockCount(), 0);
    QVERIFY(text.isTopAligned());
    QVERIFY(!text.textContainer().isReadMore());
}

void TestSmartText::copyIsDeep()
{
    auto text = smartText({S960});
    // Gradient is not the default fill type, so the copy has to carry it over for the two texts to
    // match.
    text->setFillType(DataItemSmartText::FillType::Gradient);
    DataItemSmartText copy;
    copy.copy(*text);
    // Comparing the written form covers the members that are saved, without listing them one by
    // one.
    QCOMPARE(copy.toString(), text->toString());
    text->textContainer()
        .block(0)
        .getForceLangDatas(QStringLiteral("en"))
        .setPlainText(QStringLiteral("changed"));
    // The original's English text was changed after copying. The copy must still have its own
    // "Hello", which shows that the blocks and their language data are not shared.
    QCOMPARE(copy.textContainer().block(0).datas().toPlainText(QStringLiteral("en")),
             QStringLiteral("Hello"));
}

APP_TEST_MAIN(TestSmartText)
#include "tst_smarttext.moc"
