/*
 * Runs the page writer's component pass, writeComponents and wrapParticipants, over documents of a
 * fixture project and compares the HTML, CSS and wrap data that come out. A Collection opens the
 * project, sets up a generation run of the given type and owns the context the pass writes into.
 * Components are added and their visibility, heights or wrapping set first, and only then is the
 * pass started. Item numbers, HTML and rules accumulate in that one context over successive calls.
 * The project pointer has to be checked before anything else, because a failed open leaves the
 * context null.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "GenerationTestBench.h"
#include "Project/BasePage.h"
#include "Project/ProjectProxyGlobal.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/GenerationPage/PageGenerationObject.h"

namespace {

// The documents of the fixture project (languages "fr" and "en"; screens
// 320 and 960, and 1440 made from 960).
const QString ABOUT = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
const QString MASTER = QStringLiteral("a519b3fad1df424986cba0f413646fd8");
const QString MASTER_BOTTOM = QStringLiteral("b8f091dbf6504897a700c69d454e56e1");
const QString LAYER = QStringLiteral("7291979713a64f00bc385bd4be146dae");

const ScreenResponsive SCREEN_320(QStringLiteral("320"));
const ScreenResponsive SCREEN_960(QStringLiteral("960"));
// Components are never placed on this screen here; what is expected for it follows from their
// placement on 960.
const ScreenResponsive SCREEN_1440(QStringLiteral("1440"));

// A component kind that also writes its text as HTML, in an element of its class.
class HtmlTestComponent : public TestComponent
{
    S_OBJECT(HtmlTestComponent)
public:
    void generateHtml(ItemGenerationContext *context) override
    {
        TestComponent::generateHtml(context);
        // Writing both the class and the text makes number, order and origin visible in the HTML.
        // The two-argument arg() fills both places in one pass, so a "%1" inside the text would
        // not be replaced again.
        context->html() += QStringLiteral("<p class='%1'>%2</p>").arg(context->compId(), mText);
    }
};

void hideInLanguage(DataItemBase *component, const QString &code)
{
    // The cast is unchecked: the component's multilingual data must really be a
    // DatasMultilingualComp.
    static_cast<DatasMultilingualComp *>(component->multilingualData(LangKey(code)))
        ->setVisibleInLanguage(false);
}

void hideOnScreen(DataItemBase *component, const ScreenResponsive &screen)
{
    static_cast<DataResponsiveVisibilityComp *>(component->responsiveData(ScreenKey(screen)))
        ->setVisible(false);
}

void setPageHeight(BasePage *page, const ScreenResponsive &screen, int height)
{
    page->pageData()->pageResponsiveData(ScreenKey(screen))->setPageHeight(height);
}

// The fixture project, generated in "en" for its "About" page, as a
// publication (type 2) or by the editor's web views (type 4).
class Collection
{
public:
    explicit Collection(int type)
    {
        // On failure the constructor stops here with project and context both null, so callers
        // test project before they use document(), add() or context.
        project = bench.open();
        if (!project)
            return;
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        if (type == SynchronizationProjectContext::EDITOR_VIEW) {
            // Unlike the other branch, this call is handed neither a type nor a project; the
            // current project set above is the only one in place by then.
            sync.initForEditor();
        } else {
            sync.setGenerationType(type);
            sync.setProject(project.get());
        }
        const GenerationPageLangContext english(project->langSettings(), QStringLiteral("en"));
        context = std::make_unique<ComponentGenerationContext>(&sync, document(ABOUT), english);
    }
    // Runs before the members are destroyed, so the global proxy stops pointing at the project
    // while it still exists.
    ~Collection() { ProjectProxyGlobal::instance()->setCurrentProject(nullptr); }

    BasePage *document(const QString &uid) const { return project->findBasePage(uid); }

    // A component of the document placed on 320 and 960, with the text it writes.
    template<class T = HtmlTestComponent> T *add(const QString &uid, const QString &text)
    {
        auto *component = new T();
        component->mText = text;
        // The position is the centre of the box: with a size of 100 x 50 at (100, 125), the left
        // edge is 100 - 50 = 50 and the top edge 125 - 25 = 100, the values the CSS checks start
        // from.
        component->place(QStringLiteral("320"), QSize(100, 50), QPointF(100, 125));
        component->place(QStringLiteral("960"), QSize(100, 50), QPointF(100, 125));
        document(uid)->pageData()->items().append(component);
        return component;
    }
    // The text gets no placement, so it keeps its default geometry unless the caller changes it.
    DataItemSmartText *addText(const QString &uid)
    {
        auto *text = new DataItemSmartText();
        document(uid)->pageData()->items().append(text);
        return text;
    }

    // The plain per-screen rule of the component's class.
    QString screenCss(const QString &compId, const ScreenResponsive &screen) const
    {
        return context->css()
            .screenRules()
            .value(QStringLiteral(".") + compId)
            .value(screen)
            .block(0)
            ->declarations();
    }

    // The declaration order matters: members are destroyed in reverse, so the context goes before
    // the run it points to, and the run before the project it was given.
    GenerationTestBench bench;
    std::unique_ptr<Project> project;
    SynchronizationProjectContext sync;
    std::unique_ptr<ComponentGenerationContext> context;
};

// Keeps the order of the components, so comparisons check order as well as membership. A component
// missing from the map becomes an empty string and shows up as a difference.
QStringList namesOf(const QList<DataItemBase *> &components, const QMap<DataItemBase *, QString> &names)
{
    QStringList result;
    for (DataItemBase *component : components)
        result.append(names.value(component));
    return result;
}

} // namespace

// The pass that collects the components of a page and its layers.
class TestComponentCollection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void hiddenInLanguage_data();
    void hiddenInLanguage();
    void bottomOffsets_data();
    void bottomOffsets();
    void floatingComponents();
    void wrapParticipants_data();
    void wrapParticipants();
    void wrapShapesPerSourceScreen();
    void nullDocumentDoesNothing();
};

void TestComponentCollection::hiddenInLanguage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("html");
    // A takes number 0, B leaves only its line break, which is the blank line, and C takes number
    // 1 because B used none.
    QTest::newRow("a publication: it writes nothing, keeps its line and takes no number")
        << 2 << QStringLiteral("<p class='comp_0'>A</p>\n\n<p class='comp_1'>C</p>\n");
    QTest::newRow("a preview: the same")
        << 1 << QStringLiteral("<p class='comp_0'>A</p>\n\n<p class='comp_1'>C</p>\n");
    QTest::newRow("the editor's view renders it")
        << 4 << QStringLiteral("<p class='comp_0'>A</p>\n<p class='comp_1'>B</p>\n<p class='comp_2'>C</p>\n");
}

void TestComponentCollection::hiddenInLanguage()
{
    QFETCH(int, type);
    QFETCH(QString, html);
    Collection collection(type);
    QVERIFY(collection.project);
    collection.add(ABOUT, QStringLiteral("A"));
    hideInLanguage(collection.add(ABOUT, QStringLiteral("B")), QStringLiteral("en"));
    // Hidden in another language only.
    hideInLanguage(collection.add(ABOUT, QStringLiteral("C")), QStringLiteral("fr"));
    // The pass runs once, after all three components are in place, so their numbers follow the
    // order in which they were added.
    PageGenerationObject::writeComponents(collection.context.get(), collection.document(ABOUT));
    QCOMPARE(collection.context->componentsHtml(), html);
    QVERIFY(collection.context->floatingComponentsHtml().isEmpty());
}

// The expected top is 100 plus the page height minus the document height wherever the component
// has to move. For example 1200 - 1000 = 200 gives 300, and 1200 - 1250 = -50 gives 50.
void TestComponentCollection::bottomOffsets_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("documentHeight");
    QTest::addColumn<QString>("top960");
    QTest::newRow("bottom template on a page 200 px taller moves down 200")
        << MASTER_BOTTOM << false << 1000 << QStringLiteral("top:300px");
    QTest::newRow("bottom template on a page as tall stays")
        << MASTER_BOTTOM << false << 1200 << QStringLiteral("top:100px");
    QTest::newRow("bottom template on a shorter page moves up")
        << MASTER_BOTTOM << false << 1250 << QStringLiteral("top:50px");
    // Outside the bottom template only the lock makes a component move: 1200 - 900 = 300, so the
    // top goes from 100 to 400, while the next row has the same heights without the lock and stays
    // at 100.
    QTest::newRow("component locked to the bottom on a top layer moves down")
        << LAYER << true << 900 << QStringLiteral("top:400px");
    QTest::newRow("component of a top layer not locked stays")
        << LAYER << false << 900 << QStringLiteral("top:100px");
    // Here the page and the document are the same, so the difference in height is 0 even though
    // the component is locked.
    QTest::newRow("component locked to the bottom of the page itself stays")
        << ABOUT << true << 1200 << QStringLiteral("top:100px");
}

// The page is 1200 px high on 960; on 320 the document has no height, so
// nothing moves there.
void TestComponentCollection::bottomOffsets()
{
    QFETCH(QString, document);
    QFETCH(bool, locked);
    QFETCH(int, documentHeight);
    QFETCH(QString, top960);
    Collection collection(2);
    QVERIFY(collection.project);
    setPageHeight(collection.document(ABOUT), SCREEN_960, 1200);
    // Gives the page a height on 320 too. If the document's missing height counted as 0 there, the
    // component would move by 700 to 800, and the last check would catch it.
    setPageHeight(collection.document(ABOUT), SCREEN_320, 700);
    // The page already has its height from above; only another document needs one of its own.
    if (document != ABOUT)
        setPageHeight(collection.document(document), SCREEN_960, documentHeight);
    collection.add(document, QStringLiteral("X"))->setTypeLockToBottom(locked ? 1 : 0);
    PageGenerationObject::writeComponents(collection.context.get(), collection.document(document));
    // Only the top varies between rows. The left stays at 50, the centre 100 less half the width
    // of 100.
    const QString geometry = QStringLiteral("height:50px;left:50px;%1;width:100px;");
    QCOMPARE(collection.screenCss(QStringLiteral("comp_0"), SCREEN_960), geometry.arg(top960));
    // The screen made from 960 moves as 960 does.
    QCOMPARE(collection.screenCss(QStringLiteral("comp_0"), SCREEN_1440), geometry.arg(top960));
    QCOMPARE(collection.screenCss(QStringLiteral("comp_0"), SCREEN_320),
             geometry.arg(QStringLiteral("top:100px")));
}

// The page writer collects the master template before the page: the
// master's floating components come first in the floating list.
void TestComponentCollection::floatingComponents()
{
    // One context receives both documents, so the numbering runs on from the master to the page: M
    // is 0, N is 1, P is 2 and Q is 3. Floating and ordinary components draw from the same
    // sequence although their HTML goes to separate lists.
    Collection collection(2);
    QVERIFY(collection.project);
    collection.add(MASTER, QStringLiteral("M"))->extraHtml().setFloat(true);
    collection.add(MASTER, QStringLiteral("N"));
    collection.add(ABOUT, QStringLiteral("P"))->extraHtml().setFloat(true);
    collection.add(ABOUT, QStringLiteral("Q"));
    PageGenerationObject::writeComponents(collection.context.get(), collection.document(MASTER));
    PageGenerationObject::writeComponents(collection.context.get(), collection.document(ABOUT));
    QCOMPARE(collection.context->floatingComponentsHtml(),
             QStringLiteral("<p class='comp_0'>M</p>\n<p class='comp_2'>P</p>\n"));
    QCOMPARE(collection.context->componentsHtml(),
             QStringLiteral("<p class='comp_1'>N</p>\n<p class='comp_3'>Q</p>\n"));
}

// Texts and obstacles are separate lists, and a text that has a wrap type itself stands in both.
// The component named "plain" is in no row, since it is neither a text nor given a wrap type.
void TestComponentCollection::wrapParticipants_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("obstacles");
    QTest::newRow("publication on 960")
        << 2 << "960" << QStringList{"text", "text hidden on 320", "wrapping text"}
        << QStringList{"box", "wrapping text"};
    QTest::newRow("publication on 320: what is hidden there takes no part")
        << 2 << "320" << QStringList{"text", "wrapping text"} << QStringList{"box", "wrapping text"};
    // Without the language test, the text and the outline hidden in "en" come back. That text
    // joins the texts only, because it has no wrap type.
    QTest::newRow("editor's view: no language test")
        << 4 << "960" << QStringList{"text", "text hidden on 320", "text hidden in en", "wrapping text"}
        << QStringList{"box", "outline hidden in en", "wrapping text"};
}

void TestComponentCollection::wrapParticipants()
{
    QFETCH(int, type);
    QFETCH(QString, screen);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, obstacles);
    Collection collection(type);
    QVERIFY(collection.project);
    // Maps the pointers to readable names, so a failed comparison tells which component is missing
    // or extra.
    QMap<DataItemBase *, QString> names;
    names.insert(collection.addText(ABOUT), QStringLiteral("text"));
    DataItemSmartText *hiddenOn320 = collection.addText(ABOUT);
    hideOnScreen(hiddenOn320, SCREEN_320);
    names.insert(hiddenOn320, QStringLiteral("text hidden on 320"));
    DataItemSmartText *hiddenInEnglish = collection.addText(ABOUT);
    hideInLanguage(hiddenInEnglish, QStringLiteral("en"));
    names.insert(hiddenInEnglish, QStringLiteral("text hidden in en"));
    HtmlTestComponent *box = collection.add(ABOUT, QStringLiteral("box"));
    box->textWrapping().setTypeWrap(TextWrappingProperties::WRAPPING_RECTANGLE);
    names.insert(box, QStringLiteral("box"));
    HtmlTestComponent *outline = collection.add(ABOUT, QStringLiteral("outline"));
    outline->textWrapping().setTypeWrap(TextWrappingProperties::WRAPPING_ALPHA);
    hideInLanguage(outline, QStringLiteral("en"));
    names.insert(outline, QStringLiteral("outline hidden in en"));
    names.insert(collection.add(ABOUT, QStringLiteral("plain")), QStringLiteral("plain"));
    DataItemSmartText *wrappingText = collection.addText(ABOUT);
    wrappingText->textWrapping().setTypeWrap(TextWrappingProperties::WRAPPING_RECTANGLE);
    names.insert(wrappingText, QStringLiteral("wrapping text"));

    // Asks for the participants directly, without writing any component, for the single screen of
    // the row.
    const PageGenerationObject::WrapParticipants participants = PageGenerationObject::wrapParticipants(
        collection.context.get(), collection.document(ABOUT)->pageData(), ScreenResponsive(screen));
    // The expected lists follow the order in which the components were added above.
    QCOMPARE(namesOf(participants.texts, names), texts);
    QCOMPARE(namesOf(participants.obstacles, names), obstacles);
}

// The shapes are asked for each screen pair's source screen and kept per
// text and source screen before any component is generated.
void TestComponentCollection::wrapShapesPerSourceScreen()
{
    Collection collection(2);
    QVERIFY(collection.project);
    DataItemSmartText *text = collection.addText(ABOUT);
    DataItemSmartText *hiddenOn320 = collection.addText(ABOUT);
    hideOnScreen(hiddenOn320, SCREEN_320);
    collection.add(ABOUT, QStringLiteral("box"))->textWrapping().setTypeWrap(1);
    // Under the box on 960 only.
    auto *onBox = dynamic_cast<DataResponsiveComp *>(text->responsiveData(ScreenKey(SCREEN_960)));
    QVERIFY(onBox);
    // The same centre and size as the box, so on 960 the text lies exactly beneath it. On 320 the
    // text keeps its default geometry, and no shape is expected there.
    onBox->geometry().setPos(QPointF(100, 125));
    onBox->geometry().setSize(QSize(100, 50));
    PageGenerationObject::writeComponents(collection.context.get(), collection.document(ABOUT));
    const ComponentGenerationContext::TextWrapShapes &shapes = collection.context->textWrapShapes();
    QVERIFY(!shapes.value(text->getUID()).value(SCREEN_960).isEmpty());
    // An empty result alone could also mean a missing entry; the check of the keys below shows
    // that 320 was asked for and gave nothing.
    QVERIFY(shapes.value(text->getUID()).value(SCREEN_320).isEmpty());
    QStringList texts{text->getUID(), hiddenOn320->getUID()};
    // The keys are expected in ascending order, while the uids are listed here in the order of
    // creation.
    texts.sort();
    QCOMPARE(shapes.keys(), texts);
    // There is no entry for 1440, because its source screen is 960 and shapes are kept by source
    // screen.
    QCOMPARE(shapes.value(text->getUID()).keys(), (QList<ScreenResponsive>{SCREEN_320, SCREEN_960}));
    // A text hidden on 320 gets no entry for that screen at all, unlike the visible text, whose
    // entry there is empty.
    QCOMPARE(shapes.value(hiddenOn320->getUID()).keys(), QList<ScreenResponsive>{SCREEN_960});
}

void TestComponentCollection::nullDocumentDoesNothing()
{
    Collection collection(2);
    QVERIFY(collection.project);
    PageGenerationObject::writeComponents(collection.context.get(), nullptr);
    QVERIFY(collection.context->componentsHtml().isEmpty());
    // The first number is still free, so the call did not use one up even though it wrote nothing.
    QCOMPARE(collection.context->takeItemNumber(), 0);
}

// The moc file has to be included after this, because the Q_OBJECT class is declared in a source
// file and not in a header.
APP_TEST_MAIN(TestComponentCollection)
#include "tst_componentcollection.moc"
