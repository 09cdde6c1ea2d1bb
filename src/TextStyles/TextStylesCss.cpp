/*
 * Builds one style sheet as text and stores it in the record. The page rule, the paragraph rules
 * and the link rules go straight to the stream, while character rules gather in a map per screen
 * and are written after them, once the rich texts have added their own font sizes. The rich texts'
 * global styles close the sheet. Component CSS is kept apart from this text, and
 * collectComponentCss() can refresh it alone.
 */
#include "TextStylesCss.h"

#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Registry/EditorHooks.h"
#include "SmtContext.h"
#include "SmtHTMLGeneration.h"
#include "SmtStyleMgr.h"
#include "TextStreamUTF8.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssHelpers.h"
#include "WebSynchronization/GenerationPage/CssRuleMaps.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// Both branches of writePageRule() use it, so that lines are as high in the editor as on the
// generated page.
const double LINE_HEIGHT = 1.4;

// The selectors of every block tag under the prefix, each followed by the suffix.
QString blockSelectors(const QString &prefix, const QString &suffix)
{
    // For a tag "p", the prefix ".trvoText " and the suffix ".x" give ".trvoText p.x"; commas join
    // the tags, so one rule covers them all.
    QStringList selectors;
    for (const QString &tag : FormatBlocStyle::blockTags())
        selectors << prefix + tag + suffix;
    return selectors.join(QLatin1Char(','));
}

// The inner margin of the classic text edited in place; 0 when there is none.
int editedTextMargin()
{
    // The cast of a null pointer gives null too, so having no edited component also ends in 0.
    const auto *text = dynamic_cast<const DataItemText *>(EditorHooks::editedComponent());
    return text ? text->innerMarginValue() : 0;
}

void writePageRule(QTextStream &out, int mode, bool editedItem)
{
    // Outside the editor view the body rule is short and the function ends here: scroll bars and
    // background stay as the page has them.
    if (mode != SynchronizationProjectContext::EDITOR_VIEW) {
        out << QStringLiteral("body {-webkit-nbsp-mode:normal !important;margin: 0px !important;"
                              "padding:0px !important;line-height:%1 !important;} ")
                   .arg(LINE_HEIGHT);
        return;
    }
    out << "::-webkit-scrollbar {display: none;} ";
    out << QStringLiteral("body {%1background-color:transparent !important;overflow: hidden !important;")
               .arg(QString());
    out << "-webkit-nbsp-mode:normal !important;";
    // An inner margin of 5 gives 5px at the left, top and right, and 0px at the bottom.
    if (editedItem) {
        const int margin = editedTextMargin();
        out << QStringLiteral("margin-left: %1px !important;").arg(margin);
        out << QStringLiteral("margin-top: %1px !important;").arg(margin);
        out << QStringLiteral("margin-right: %1px !important;").arg(margin);
        out << QStringLiteral("margin-bottom: %1px !important;").arg(0);
    } else {
        out << QStringLiteral("margin: %1px !important;").arg(0);
    }
    out << QStringLiteral("padding: %1px !important;").arg(0);
    out << QStringLiteral("line-height:%1 !important;").arg(LINE_HEIGHT);
    out << "} ";
}

// The link format with every link key carried.
QString linkCss(FormatTextProperties link)
{
    // The parameter is a copy, so filling in the missing keys leaves the project's style as it
    // was.
    link.fillDefaultProperties(FormatBlocStyle::linkFontKeys());
    return link.toCssString();
}

} // namespace

void generateTextStylesCss(int mode, WebEditorInfosCSSandJavascript *infos,
                           ComponentGenerationContext *context, bool editedItem)
{
    if (!infos || !context) {
        LOG_RECORD(4) << "generateTextStylesCss without record or context";
        return;
    }
    // editedItem counts in the editor view alone; in other modes the selectors keep their prefix.
    const bool editorPage = mode == SynchronizationProjectContext::EDITOR_VIEW;
    const QString prefix = editorPage && editedItem ? QString() : QStringLiteral(".trvoText ");
    Project *project = context->project();
    const SynchronizationProjectContext *sync = context->syncContext();
    const bool limited = sync && sync->screenList().textSizeLimited();
    const QList<GenerationScreenPair> pairs = context->screenPairs();
    // Without a project this empty list stands in: defaultStyle() then returns a new style and the
    // loop over the styles writes nothing.
    const ProjectTextStyles noStyles;
    const ProjectTextStyles &styles = project ? project->textStyles() : noStyles;
    FormatBlocStyle defaultStyle = styles.defaultStyle();

    QString text;
    TextStreamUTF8 out(&text);
    writePageRule(out, mode, editorPage && editedItem);

    const QString defaultSelectors = blockSelectors(prefix, QString());
    out << defaultSelectors << "{" << QStringLiteral("margin:%1px !important;").arg(0)
        << QStringLiteral("padding:%1px !important;").arg(0) << defaultStyle.blockFormat().toCssString()
        << "} ";
    const QString defaultLink = linkCss(defaultStyle.linkFormat());
    // These default link rules must come before those of the named styles. ".trvoText a:visited"
    // and ".x a:visited" have the same specificity, so the later one wins.
    out << prefix << " a{" << defaultLink << "} ";
    out << prefix << " a:visited{" << defaultLink << "} ";

    // The character rules, per screen, written after the paragraph and link rules.
    CssRuleMaps characters;
    for (const GenerationScreenPair &pair : pairs) {
        // The properties are read for the pair's source screen, then put in the block that
        // blockForScreen() finds for the pair.
        FormatTextProperties properties = defaultStyle.textFormat().value(pair.source());
        properties.fillDefaultProperties(FormatBlocStyle::textFontKeys());
        if (limited)
            properties.limitTextSizeRange();
        textFormatToCss(blockForScreen(characters.screenBlocks(defaultSelectors), pair, 0), properties);
    }
    // Each style is a copy because blockFormat() and linkFormat() have no const form.
    for (FormatBlocStyle style : styles.styles()) {
        const QString className = style.cssClassName();
        const QString selectors = blockSelectors(prefix, QLatin1Char('.') + className);
        for (const GenerationScreenPair &pair : pairs) {
            FormatTextProperties properties = style.textFormat().value(pair.source());
            if (limited)
                properties.limitTextSizeRange();
            properties.fillDefaultProperties(FormatBlocStyle::textFontKeys());
            // A selector such as ".trvoText p.x" is more specific than the default ".trvoText p",
            // so a named style overrides the default one.
            textFormatToCss(blockForScreen(characters.screenBlocks(selectors), pair, 0), properties);
        }
        out << selectors << "{" << style.blockFormat().toCssString() << "} ";
        const QString link = linkCss(style.linkFormat());
        // The class alone selects these links, without the zone prefix.
        out << "." << className << " a:link{" << link << "} ";
        out << "." << className << " a:visited{" << link << "} ";
    }
    out << "\n";

    // The rich texts' shared styles, their sizes kept per screen with the
    // character rules of each screen.
    QString globalStyles;
    QStringList urls;
    if (project) {
        // The context holds a plain pointer to this manager, which therefore has to live as long
        // as the generation does.
        SmtStyleMgr styleManager;
        SmtContext smt;
        smt.styleMgr = &styleManager;
        fillSmtContext(project, smt, &pairs);
        SmtHTMLGeneration generation(smt, -1);
        generation.setOutput(&globalStyles);
        // The font sizes and web font addresses are asked for after this call, which produces the
        // styles they belong to.
        generation.generateGlobalStyles();
        writeSmtScreenFontSizes(characters, pairs, generation.globalScreenSizedStyles());
        urls = generation.webFontsUrls();
    }
    // Written only now, because writeSmtScreenFontSizes() has just added to the same map.
    characters.write(out, sync);
    out << globalStyles;
    // The stream may still hold text in its buffer; the flush makes the string complete before the
    // record takes it.
    out.flush();
    infos->setCss(text);
    collectComponentCss(infos, context);
    // Without a project the list is empty, which clears addresses left in the record by an earlier
    // call.
    if (urls != infos->cssUrls())
        infos->setCssUrls(urls);
}

void collectComponentCss(WebEditorInfosCSSandJavascript *infos, ComponentGenerationContext *context)
{
    // The extra CSS comes last, so at equal specificity its rules prevail over the collected ones.
    infos->setComponentCss(context->css().cssText(context->syncContext()) + context->extraCss());
}
