/*
 * Gives a rich-text context its project data and implements the two link callbacks it carries.
 * fillSmtContext stores pointers to the project's style and font containers, so the project must
 * outlive the context's use, whereas languages and screens are copied. Link edition goes through
 * one runner kept for the whole process. For the page, writeSmtLocalStyles collects the generated
 * CSS and then has the sizes per screen written by writeSmtScreenFontSizes.
 */
#include "SmtContextBinder.h"

#include "LinkModel/EntityLink.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/Screens/GenerationScreenPair.h"
#include "SmtContext.h"
#include "SmtHTMLGeneration.h"
#include "SmtStyleText.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssRuleMaps.h"

namespace {

// The static is built on first use, so registration does not depend on initialisation order. It
// starts empty, which smtEditLinkCallback tests for.
SmtContextBinder::LinkDialogRunner &linkDialogRunner()
{
    static SmtContextBinder::LinkDialogRunner runner;
    return runner;
}

SmtEntryResp screenEntry(const ScreenResponsive &screen)
{
    SmtEntryResp entry;
    entry.name = screen.displayName();
    entry.key = screen.key();
    entry.width = screen.width();
    return entry;
}

} // namespace

void SmtContextBinder::setLinkDialogRunner(LinkDialogRunner runner)
{
    linkDialogRunner() = std::move(runner);
}

void fillSmtContext(Project *project, SmtContext &context, const QList<GenerationScreenPair> *screens)
{
    // Without a project the context keeps whatever it held before.
    if (!project)
        return;
    ProjectData &data = project->projectData();
    context.styleContainer = &data.smtStyles();
    context.webfontContainer = &data.smtWebfonts();
    context.linkHtmlCallback = &smtLinkHtmlCallback;
    // The flag is captured by value, so the callback does not depend on the context's lifetime;
    // changing extendedLinkKinds later has no effect until the context is filled again.
    const bool extended = context.extendedLinkKinds;
    context.editLinkCallback = [extended](QWidget *parent, const QByteArray &in, QByteArray &out) {
        return smtEditLinkCallback(extended, parent, in, out);
    };
    // Cleared first, so that filling the same context twice does not double the entries.
    context.langs.clear();
    for (const ProjectLangSettingsEntry &entry : data.langSettings().activeEntries())
        context.langs.append({entry.code(), entry.label()});
    context.screens.clear();
    // An empty list is not the same as null: it leaves the context without screens, and only null
    // selects the work screens.
    if (screens) {
        for (const GenerationScreenPair &pair : *screens)
            context.screens.append(screenEntry(pair.target()));
    } else {
        for (const ScreenResponsive &screen : data.respScreenSettings().workScreens())
            context.screens.append(screenEntry(screen));
    }
}

void writeSmtScreenFontSizes(CssRuleMaps &css, const QList<GenerationScreenPair> &pairs,
                             const QMap<QString, SmtStyleText> &styles)
{
    for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
        for (const GenerationScreenPair &pair : pairs) {
            // For a pair with source 1024 and target 320, the size kept for 1024 is written into
            // the rule of 320.
            blockForScreen(css.screenBlocks(it.key()), pair, 0)
                ->setProperty(QStringLiteral("font-size"),
                              CssBlock::pixels(it.value().fontSize(pair.source().key())));
        }
    }
}

void writeSmtLocalStyles(SmtHTMLGeneration &generation, ComponentGenerationContext &components,
                         const QList<GenerationScreenPair> &pairs)
{
    QString localStyles;
    generation.setOutput(&localStyles);
    generation.generateLocalStyles();
    // The generation holds a pointer to a local string, which must be taken back before this
    // function returns.
    generation.setOutput(nullptr);
    components.extraCss() += localStyles;
    writeSmtScreenFontSizes(components.css(), pairs, generation.textScreenSizedStyles());
}

bool smtEditLinkCallback(bool extendedKinds, QWidget *parent, const QByteArray &in, QByteArray &out)
{
    // Set at once, so that every refusal below returns the input unchanged.
    out = in;
    EntityLink link;
    // Empty input means a new link and opens the dialog on a default one; data that cannot be read
    // is refused before the dialog.
    if (!in.isEmpty() && !link.fromString(QString::fromUtf8(in)))
        return false;
    const SmtContextBinder::LinkDialogRunner &runner = linkDialogRunner();
    const int kinds =
        extendedKinds ? SmtContextBinder::LINK_KINDS_EXTENDED : SmtContextBinder::LINK_KINDS_BASIC;
    // Calling an empty std::function would throw, so a missing runner counts as a cancelled
    // dialog.
    if (!runner || !runner(parent, link, kinds))
        return false;
    out = link.toString().toUtf8();
    return true;
}

QString smtLinkHtmlCallback(const QByteArray &linkData, void *generationContext)
{
    if (!generationContext)
        return QString();
    EntityLink link;
    if (!link.fromString(QString::fromUtf8(linkData)))
        return QString();
    // The cast checks nothing: the pointer must have been passed in as a
    // ComponentGenerationContext.
    LinkHtmlBuilder builder(static_cast<ComponentGenerationContext *>(generationContext));
    return builder.attributes(link);
}
