/*
 * Builds the shared style sheet of a project's text zones through generateTextStylesCss and
 * compares it with literal CSS text. Each test makes its own StyledProject, whose constructor sets
 * two work screens and two text styles, then calls write(), which assembles a fresh generation
 * context and returns the filled result. Mode 1 is used for the site's sheet and mode 4 for the
 * editor's, where the margins also depend on the component reported by the global edited-component
 * hook. Because the checks are exact strings, a change of spacing, property order or number format
 * in the generator fails them.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "OpenTestProject.h"
#include "Project/Screens/ProjectResponsiveSettings.h"
#include "Registry/EditorHooks.h"
#include "Registry/GlobalConstants.h"
#include "TextStyles/TextStylesCss.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QColor>

#include <memory>

namespace {

const ScreenResponsive S960(QStringLiteral("960"));
const ScreenResponsive S320(QStringLiteral("320"));
// %1 takes the margin declarations and stands directly before the padding, so the inserted text
// must end with its own semicolon.
const QString EDITOR_BODY = QStringLiteral(
    "::-webkit-scrollbar {display: none;} body {background-color:transparent !important;overflow: hidden "
    "!important;-webkit-nbsp-mode:normal !important;%1padding: 0px !important;line-height:1.4 !important;} ");

// The text styles of the tests: a default style 16 px on 960 and 12 px on
// 320, and a style 200 px on 960 and 10 px on 320 whose links are red.
FormatBlocStyle addStyles(ProjectTextStyles &styles)
{
    // The styles of the opened project are replaced first, so that the sheet depends on the two
    // styles below alone.
    styles = ProjectTextStyles();
    FormatBlocStyle standard;
    standard.textFormat().properties(S960).setValue(FormatTextProperties::FONT_SIZE, 16);
    standard.textFormat().properties(S320).setValue(FormatTextProperties::FONT_SIZE, 12);
    styles.setDefaultStyle(standard);
    FormatBlocStyle large;
    large.setLabel(QStringLiteral("Large"));
    large.textFormat().properties(S960).setValue(FormatTextProperties::FONT_SIZE, 200);
    large.textFormat().properties(S320).setValue(FormatTextProperties::FONT_SIZE, 10);
    // Colour is the one link key set; the others stay at their defaults, which the tests expect to
    // see written out as well.
    large.linkFormat().setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::red));
    styles.updateStyle(large);
    // The caller gets the style back because the tests need its cssClassName() to find its
    // selectors in the sheet.
    return large;
}

// The project on the work screens 320 and 960, without virtual screens.
class StyledProject
{
public:
    StyledProject()
    {
        ProjectResponsiveSettings &settings = open.data().respScreenSettings();
        // Emptying the virtual screens and allowing custom formats only leaves 320 and 960 as the
        // widths; the media headers the tests look up, 960.98px and 961px, rest on this pair.
        settings.setVirtualScreens({});
        settings.mix().setFormats({GlobalConstants::CUSTOM_SCREEN_FORMAT});
        settings.mix().setCustomScreens({S320, S960});
        style = addStyles(open.project->textStyles());
    }
    // The hook is global and editorPages() installs a lambda that refers to its local variables.
    // Clearing it here also covers a test left early by a failed QVERIFY, since the destructor
    // still runs.
    ~StyledProject() { EditorHooks::setEditedComponentHook({}); }

    // The style sheet of the mode for a page of the project.
    WebEditorInfosCSSandJavascript write(int mode, bool editedItem, bool limited = false)
    {
        SynchronizationProjectContext sync;
        sync.setProject(open.project.get());
        sync.setGenerationType(mode);
        sync.screenList().build(open.project.get());
        sync.screenList().setTextSizeLimited(limited);
        ComponentGenerationContext components(&sync, nullptr, GenerationPageLangContext());
        // Plants one component rule for componentCssIsTheContextsRules() to find in
        // componentCss(); the text style checks read css() instead.
        components.css().globalBlocks(QStringLiteral(".comp_0")).block(0)->setProperty("left", "3px");
        WebEditorInfosCSSandJavascript infos;
        generateTextStylesCss(mode, &infos, &components, editedItem);
        return infos;
    }

    OpenTestProject open;
    FormatBlocStyle style;
};

// The rules of the media block that opens with the header, up to its end.
QString mediaBlock(const QString &css, const QString &header)
{
    // A header that does not occur gives an empty string, which makes the callers' contains()
    // checks fail. The end is the brace just before the next @media, and that brace is left out.
    // When no further media block follows, indexOf gives -1, the length turns negative and mid()
    // returns the rest of the sheet.
    const int start = css.indexOf(header);
    if (start < 0)
        return QString();
    return css.mid(start, css.indexOf(QLatin1String("}\n@media"), start) - start);
}

} // namespace

// The style sheet the classic text zones of a page share: page rule,
// paragraph and link rules of the default and of every text style, their
// character rules per screen, for the site and for the editor's pages.
class TestTextZoneCss : public QObject
{
    Q_OBJECT

private slots:
    void sitePageStartsWithItsRules();
    void siteCharacterRulesPerScreen();
    // Qt Test takes a slot ending in _data as the row source of the test it is named after, so
    // both names have to change together.
    void editorPages_data();
    void editorPages();
    void noStyleKeepsTheDefaultRules();
    void sizesAreLimitedOnlyWhenAsked_data();
    void sizesAreLimitedOnlyWhenAsked();
    void componentCssIsTheContextsRules();
};

void TestTextZoneCss::sitePageStartsWithItsRules()
{
    StyledProject project;
    const QString css = project.write(1, false).css();
    // Matched with startsWith, so nothing may precede the body rule. The text stops inside the
    // paragraph rule, which leaves room for further declarations there.
    const QString head = QStringLiteral(
        "body {-webkit-nbsp-mode:normal !important;margin: 0px !important;padding:0px !important;"
        "line-height:1.4 !important;} .trvoText p,.trvoText h1,.trvoText h2,.trvoText h3,.trvoText h4,"
        ".trvoText h5,.trvoText h6{margin:0px !important;padding:0px !important;");
    QVERIFY2(css.startsWith(head), qPrintable(css));
    // Both spaces before the a belong to the expected text; the editor rows want the same pair
    // with the prefix gone.
    QVERIFY(css.contains(QLatin1String("} .trvoText  a{")));
    QVERIFY(css.contains(QLatin1String("} .trvoText  a:visited{")));
    const QString c = project.style.cssClassName();
    QVERIFY(c.startsWith(QLatin1String("zqStyle-")));
    QVERIFY2(css.contains(QStringLiteral(".trvoText p.%1,.trvoText h1.%1,.trvoText h2.%1,.trvoText h3.%1,"
                                         ".trvoText h4.%1,.trvoText h5.%1,.trvoText h6.%1{")
                              .arg(c)),
             qPrintable(css));
    // Every link key is carried, with its default where the style has none.
    const QString link =
        QStringLiteral("{font-weight:400;font-style:normal;text-decoration:none;color:#ff0000;} ");
    // #ff0000 is the Qt::red from addStyles(); weight, style and decoration are defaults. This
    // check and the next also guard the order check at the end, where an index of -1 for an absent
    // rule would pass unnoticed.
    QVERIFY2(css.contains(QStringLiteral("} .%1 a:link").arg(c) + link), qPrintable(css));
    QVERIFY2(css.contains(QStringLiteral("} .%1 a:visited").arg(c) + link), qPrintable(css));
    // The paragraph and link rules come on the first line, the rules per screen after.
    QVERIFY(css.indexOf(QLatin1Char('\n')) > css.indexOf(QStringLiteral("a:visited") + link));
}

void TestTextZoneCss::siteCharacterRulesPerScreen()
{
    StyledProject project;
    const QString css = project.write(1, false).css();
    const QString c = project.style.cssClassName();
    // At whole pixel widths exactly one of the two headers applies: up to 960 the narrow block,
    // from 961 the wide one. The narrow block must carry the values set for 320, the wide one
    // those set for 960.
    const QString narrow = mediaBlock(css, QStringLiteral("@media(max-width:960.98px){\n"));
    const QString wide = mediaBlock(css, QStringLiteral("@media(min-width:961px){\n"));
    // The brace right after h6 keeps this text from matching the rules of the named style, where a
    // class name follows the tag.
    const QString defaultSelector = QStringLiteral(".trvoText p,.trvoText h1,.trvoText h2,.trvoText h3,"
                                                   ".trvoText h4,.trvoText h5,.trvoText h6{");
    const QString styleSelector = QStringLiteral(".trvoText p.%1,.trvoText h1.%1,.trvoText h2.%1,"
                                                 ".trvoText h3.%1,.trvoText h4.%1,.trvoText h5.%1,"
                                                 ".trvoText h6.%1{")
                                      .arg(c);
    // Every character key is carried, with its default where the style has none.
    const QString defaults = QStringLiteral("color:#000000;font-family:'Arial';font-size:%1px;"
                                            "font-style:normal;font-weight:400;text-decoration:none;}");
    // The sizes come from addStyles(): 12 and 10 in the narrow block, 16 and 200 in the wide one,
    // for the default and the named style in turn.
    QVERIFY2(narrow.contains(defaultSelector + defaults.arg(12)), qPrintable(css));
    QVERIFY2(wide.contains(defaultSelector + defaults.arg(16)), qPrintable(css));
    QVERIFY2(narrow.contains(styleSelector + defaults.arg(10)), qPrintable(css));
    QVERIFY2(wide.contains(styleSelector + defaults.arg(200)), qPrintable(css));
}

void TestTextZoneCss::editorPages_data()
{
    QTest::addColumn<bool>("editedItem");
    // Selects what the hook in editorPages() returns: 1 the text item, 2 the image item, 0 a null
    // pointer.
    QTest::addColumn<int>("edited");
    QTest::addColumn<QString>("margins");
    QTest::addColumn<QString>("paragraphs");
    QTest::addColumn<QString>("link");
    const QString prefixed = QStringLiteral(".trvoText p,.trvoText h1,.trvoText h2,.trvoText h3,.trvoText h4,"
                                            ".trvoText h5,.trvoText h6{");
    const QString zone = QStringLiteral("margin-left: 5px !important;margin-top: 5px !important;"
                                        "margin-right: 5px !important;margin-bottom: 0px !important;");
    const QString none = QStringLiteral("margin-left: 0px !important;margin-top: 0px !important;"
                                        "margin-right: 0px !important;margin-bottom: 0px !important;");
    // The hook reports a text item here too, yet the margin stays 0: without editedItem the edited
    // component must not affect the page rule.
    QTest::newRow("component view: prefixed rules, no margin")
        << false << 1 << "margin: 0px !important;" << prefixed << ".trvoText  a{";
    // The closing brace in front of the link selector proves that no .trvoText stands between
    // them.
    QTest::newRow("in-place editor: the zone's margin, rules without prefix")
        << true << 1 << zone << "p,h1,h2,h3,h4,h5,h6{"
        << "}  a{";
    QTest::newRow("in-place editor whose text is gone: no margin")
        << true << 0 << none << "p,h1,h2,h3,h4,h5,h6{"
        << "}  a{";
    QTest::newRow("in-place editor over another component: no margin")
        << true << 2 << none << "p,h1,h2,h3,h4,h5,h6{"
        << "}  a{";
}

void TestTextZoneCss::editorPages()
{
    QFETCH(bool, editedItem);
    QFETCH(int, edited);
    QFETCH(QString, margins);
    QFETCH(QString, paragraphs);
    QFETCH(QString, link);
    StyledProject project;
    DataItemText text;
    DataItemImage image;
    // Captured by reference, so text, image and edited must be alive whenever write() calls the
    // hook. The cast gives the conditional a common type, which pointers to DataItemText and
    // DataItemImage alone do not have.
    EditorHooks::setEditedComponentHook([&]() -> DataItemBase * {
        return edited == 1 ? static_cast<DataItemBase *>(&text) : edited == 2 ? &image : nullptr;
    });
    const QString css = project.write(4, editedItem).css();
    QVERIFY2(css.startsWith(EDITOR_BODY.arg(margins) + paragraphs +
                            QStringLiteral("margin:0px !important;padding:0px !important;")),
             qPrintable(css));
    QVERIFY2(css.contains(link), qPrintable(css));
    QVERIFY(css.contains(QStringLiteral(".%1 a:link{").arg(project.style.cssClassName())));
}

void TestTextZoneCss::noStyleKeepsTheDefaultRules()
{
    StyledProject project;
    // Replaces the styles StyledProject has just set, so 14px is expected as the built-in size
    // instead of the 16px and 12px from addStyles().
    project.open.project->textStyles() = ProjectTextStyles();
    const QString css = project.write(1, false).css();
    QVERIFY(css.startsWith(QLatin1String("body {")));
    QVERIFY(css.contains(QLatin1String(".trvoText  a{")));
    QVERIFY(!css.contains(QLatin1String("zqStyle-")));
    QVERIFY2(css.contains(QLatin1String(".trvoText h6{color:#000000;font-family:'Arial';font-size:14px;")),
             qPrintable(css));
}

void TestTextZoneCss::sizesAreLimitedOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("limited");
    QTest::addColumn<QString>("size");
    QTest::newRow("flag clear: the size stays") << false << "font-size:200px;";
    // The sizes set for 960 are 16 and 200, so 36px in the wide block can only be the 200 cut
    // down.
    QTest::newRow("flag set: the largest size offered") << true << "font-size:36px;";
}

void TestTextZoneCss::sizesAreLimitedOnlyWhenAsked()
{
    QFETCH(bool, limited);
    QFETCH(QString, size);
    StyledProject project;
    const QString css = project.write(1, false, limited).css();
    const QString wide = mediaBlock(css, QStringLiteral("@media(min-width:961px){\n"));
    // Confirms that the named style has a rule in this block, because the size check below scans
    // the whole block and not that rule alone.
    QVERIFY2(wide.contains(QStringLiteral("h6.%1{").arg(project.style.cssClassName())), qPrintable(css));
    QVERIFY2(wide.contains(size), qPrintable(wide));
}

void TestTextZoneCss::componentCssIsTheContextsRules()
{
    StyledProject project;
    const WebEditorInfosCSSandJavascript infos = project.write(1, false);
    // More component rules may follow the one planted by write(), but none may come before it.
    QVERIFY2(infos.componentCss().startsWith(QStringLiteral(".comp_0{left:3px;}\n")),
             qPrintable(infos.componentCss()));
    QVERIFY(infos.cssUrls().isEmpty());
}

// The Q_OBJECT class is declared in this .cpp, so the moc output has to be included after it;
// otherwise its meta-object code would not be built.
APP_TEST_MAIN(TestTextZoneCss)
#include "tst_textzonecss.moc"
