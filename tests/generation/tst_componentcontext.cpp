/*
 * Checks what the components of one page and language share through a ComponentGenerationContext:
 * item numbers, CSS rules, the language placeholder and the renamed text classes. Rules are put
 * into the context's CssRuleMaps, either from short strings by addRule or through an
 * ItemGenerationContext, and cssText then turns them into a style sheet using the screens of the
 * run. A Publication supplies such a run with chosen screens. Tests that need no screens or
 * project pass null for the run instead.
 */
#include "AppTestMain.h"
#include "OpenTestProject.h"
#include "Registry/GlobalConstants.h"
#include "ScreenLists.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/GenerationPage/TextClassMap.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// A publication of a project whose work screens are the given screen keys.
struct Publication
{
    explicit Publication(const QStringList &screens)
    {
        // A reference into the open project's settings, so the calls below change the project
        // itself. They come before setProject, which hands the run a project that already has its
        // screens.
        WorkScreensSettings &work = open.data().respScreenSettings().mix();
        work.setFormats({GlobalConstants::CUSTOM_SCREEN_FORMAT});
        work.setCustomScreens(screensOf(screens));
        sync.setGenerationType(2);
        sync.setProject(open.project.get());
    }

    // Declared before the run, so it is destroyed after it and the project outlives the run that
    // was given it.
    OpenTestProject open;
    SynchronizationProjectContext sync;
};

// A rule as "selector|screen key (empty: every screen)|name:value".
void addRule(CssRuleMaps &css, const QString &rule)
{
    const QStringList parts = rule.split(QLatin1Char('|'));
    const QString declaration = parts.value(2);
    // Only the first colon separates name and value, so later ones stay in the value.
    const int colon = declaration.indexOf(QLatin1Char(':'));
    CssSelectorBlocks &blocks = parts.value(1).isEmpty()
                                    ? css.globalBlocks(parts.value(0))
                                    : css.screenBlocks(parts.value(0))[ScreenResponsive(parts.value(1))];
    blocks.block(0)->setProperty(declaration.left(colon), declaration.mid(colon + 1));
}

} // namespace

// What the components of one page and language share, and the style sheet
// written from the rules they collect.
class TestComponentContext : public QObject
{
    Q_OBJECT

private slots:
    void styleSheet_data();
    void styleSheet();
    void styleSheetWithoutRun();
    void componentNames();
    void langPlaceholder();
    void spanClassesArePageUnique();
};

void TestComponentContext::styleSheet_data()
{
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("css");
    // Ordering by code unit puts ".comp_10" before ".comp_2", since "1" sorts before "2", and
    // ".compVis_1" before ".comp_1", since "V" sorts before "_". The rules are given in another
    // order to show that insertion does not decide.
    QTest::newRow("one screen: no media query, global rules first, selectors by code unit")
        << QStringList{"960"}
        << QStringList{".comp_2|960|top:2px",         ".comp_10|960|top:1px", ".comp_1|960|left:0px",
                       ".compVis_1|960|display:none", "body||margin:0px",     ".comp_2||z-index:2"}
        << QStringLiteral(".comp_2{z-index:2;}\n"
                          "body{margin:0px;}\n"
                          ".compVis_1{display:none;}\n"
                          ".comp_1{left:0px;}\n"
                          ".comp_10{top:1px;}\n"
                          ".comp_2{top:2px;}\n");
    // The screens are listed wide first, yet the narrow block comes out first. The wide screen
    // starts one pixel past its own width, at 961, so a width of exactly 960 still gets the rules
    // of 320.
    QTest::newRow("two screens: the narrow one up to the wide width, the wide one beyond it")
        << QStringList{"960", "320"}
        << QStringList{".comp_1|320|left:0px", ".comp_1|960|left:10px", ".compVis_1|960|display:none",
                       ".comp_2|320|top:2px", "body||margin:0px"}
        << QStringLiteral("body{margin:0px;}\n"
                          "@media(max-width:960.98px){\n"
                          ".comp_1{left:0px;}\n"
                          ".comp_2{top:2px;}\n"
                          "}\n"
                          "@media(min-width:961px){\n"
                          ".compVis_1{display:none;}\n"
                          ".comp_1{left:10px;}\n"
                          "}\n");
    // The first block ends at 768 - 0.02 = 767.98, just below the middle screen. The widest screen
    // again starts one past its width, 1920 + 1 = 1921, so the middle block reaches up to 1920.98.
    QTest::newRow("three screens: the middle one from its own width, each ending where the next starts")
        << QStringList{"320", "768", "1920"}
        << QStringList{".comp_1|320|left:0px", ".comp_1|768|left:5px", ".comp_1|1920|left:10px"}
        << QStringLiteral("@media(max-width:767.98px){\n"
                          ".comp_1{left:0px;}\n"
                          "}\n"
                          "@media(min-width:768px) and (max-width:1920.98px){\n"
                          ".comp_1{left:5px;}\n"
                          "}\n"
                          "@media(min-width:1921px){\n"
                          ".comp_1{left:10px;}\n"
                          "}\n");
    QTest::newRow("a screen without rules still opens and closes its block")
        << QStringList{"320", "768", "1920"} << QStringList{".comp_1|320|left:0px", ".comp_1|1920|left:10px"}
        << QStringLiteral("@media(max-width:767.98px){\n"
                          ".comp_1{left:0px;}\n"
                          "}\n"
                          "@media(min-width:768px) and (max-width:1920.98px){\n"
                          "}\n"
                          "@media(min-width:1921px){\n"
                          ".comp_1{left:10px;}\n"
                          "}\n");
    // The middle blocks are bounded on both sides, 768 to 1023.98 and 1024 to 1920.98. Neither
    // applies at the other's widths, so bottom from 768 does not reach 1024.
    QTest::newRow("four screens: a property of one middle screen stays in its block")
        << QStringList{"320", "768", "1024", "1920"}
        << QStringList{".comp_1|768|bottom:0px", ".comp_1|1024|top:160px"}
        << QStringLiteral("@media(max-width:767.98px){\n"
                          "}\n"
                          "@media(min-width:768px) and (max-width:1023.98px){\n"
                          ".comp_1{bottom:0px;}\n"
                          "}\n"
                          "@media(min-width:1024px) and (max-width:1920.98px){\n"
                          ".comp_1{top:160px;}\n"
                          "}\n"
                          "@media(min-width:1921px){\n"
                          "}\n");
}

void TestComponentContext::styleSheet()
{
    QFETCH(QStringList, screens);
    QFETCH(QStringList, rules);
    QFETCH(QString, css);
    Publication publication(screens);
    // The null document and the default language are enough, because only the rules and the run's
    // screens matter for the style sheet.
    ComponentGenerationContext context(&publication.sync, nullptr, GenerationPageLangContext());
    for (const QString &rule : rules)
        addRule(context.css(), rule);
    QCOMPARE(context.css().cssText(&publication.sync), css);
}

// With no run there are no screens to write blocks for: the global rule is still written and the
// rule for 320 is left out.
void TestComponentContext::styleSheetWithoutRun()
{
    CssRuleMaps css;
    addRule(css, QStringLiteral("body||margin:0px"));
    addRule(css, QStringLiteral(".comp_1|320|left:0px"));
    QCOMPARE(css.cssText(nullptr), QStringLiteral("body{margin:0px;}\n"));
}

// Each component of a page and language gets the next number, which names
// its classes and so its rules.
void TestComponentContext::componentNames()
{
    Publication publication({QStringLiteral("320"), QStringLiteral("960")});
    ComponentGenerationContext context(&publication.sync, nullptr, GenerationPageLangContext());
    // Both items share the context, which is where the numbering and the rules are kept. An item's
    // two class names carry the same number, as comp_0 and compVis_0 show.
    ItemGenerationContext first(&context);
    ItemGenerationContext second(&context);
    QCOMPARE(first.compId(), QStringLiteral("comp_0"));
    QCOMPARE(first.compVisId(), QStringLiteral("compVis_0"));
    QCOMPARE(second.compId(), QStringLiteral("comp_1"));
    // The first pair is the narrow screen, 320, so this rule is expected in the block up to
    // 960.98. It is set before the global rule below, which nevertheless comes first in the sheet.
    blockForScreen(second.screenCss(), publication.sync.screenList().pairs().first(), 0)
        ->setProperty(QStringLiteral("left"), QStringLiteral("1px"));
    first.globalBlocks().block(0)->setProperty(QStringLiteral("z-index"), QStringLiteral("3"));
    QCOMPARE(context.css().cssText(&publication.sync), QStringLiteral(".comp_0{z-index:3;}\n"
                                                                      "@media(max-width:960.98px){\n"
                                                                      ".comp_1{left:1px;}\n"
                                                                      "}\n"
                                                                      "@media(min-width:961px){\n"
                                                                      "}\n"));
}

void TestComponentContext::langPlaceholder()
{
    OpenTestProject open;
    // A reference into the project's data: the added language belongs to the project before the
    // run receives it.
    ProjectLangSettings &languages = open.data().langSettings();
    QVERIFY(languages.addEntry(ProjectLangSettingsEntry(QStringLiteral("pt"))));
    languages.setMultilangEnabled(true);
    SynchronizationProjectContext sync;
    sync.setProject(open.project.get());
    // Restricts the run to "pt", so the first entry of its language list is the one under test.
    sync.setLanguages(languages, {QStringLiteral("pt")});
    QCOMPARE(sync.languages().size(), 1);
    const ComponentGenerationContext context(&sync, nullptr, sync.languages().first());
    // The language "pt" is written as "pt_br" in paths, not as its bare code.
    QCOMPARE(context.replaceLangPlaceholder(QStringLiteral("img/{{lang}}/a.png")),
             QStringLiteral("img/pt_br/a.png"));
    // Every doubled-brace placeholder in the string is replaced, while the single-brace form stays
    // as it is.
    QCOMPARE(context.replaceLangPlaceholder(QStringLiteral("{{lang}}-{{lang}} {lang}")),
             QStringLiteral("pt_br-pt_br {lang}"));
}

// Two texts of one page never share a renamed class; a class met twice in
// one text keeps its name.
void TestComponentContext::spanClassesArePageUnique()
{
    // Class numbers come from the context itself, so it needs neither a run nor a document here.
    ComponentGenerationContext context(nullptr, nullptr, GenerationPageLangContext());
    TextClassMap first;
    TextClassMap second;
    QCOMPARE(first.prefix(), QStringLiteral("t"));
    QCOMPARE(first.replacement(QStringLiteral("bold"), &context), QStringLiteral("t0"));
    QCOMPARE(first.replacement(QStringLiteral("red"), &context), QStringLiteral("t1"));
    QCOMPARE(first.replacement(QStringLiteral("bold"), &context), QStringLiteral("t0"));
    // The map remembers the names of its own text, but the counter belongs to the context. "bold"
    // in the second text is therefore new and takes t2, the next number after t0 and t1.
    QCOMPARE(second.replacement(QStringLiteral("bold"), &context), QStringLiteral("t2"));
    const QMap<QString, QString> expected{{QStringLiteral("bold"), QStringLiteral("t0")},
                                          {QStringLiteral("red"), QStringLiteral("t1")}};
    // The repeated "bold" added no entry and used no number, so the map holds exactly the two
    // classes met.
    QCOMPARE(first.replacements(), expected);
}

APP_TEST_MAIN(TestComponentContext)
#include "tst_componentcontext.moc"
