/*
 * Fills the table of values that the page template prints for one page in one language. The
 * constructor keeps the generation context as a pointer and runs four insert steps that write into
 * one shared hash: head, custom codes, script data, then components and site-wide blocks. Small
 * helpers at the top build and escape the texts before they reach the hash. The components must
 * have run before construction, since their markup and module flags are only read here. The style
 * sheet's address comes last, through setStyleSheet, and values() is complete after that.
 */
#include "PageTemplateVariables.h"

#include "ComponentGenerationContext.h"
#include "CoreApplicationUtils.h"
#include "DatasMultiPart/PageData.h"
#include "HTMLUtils.h"
#include "PageFileLocation.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/SExplorerLinksFormForPageGeneration.h"
#include "Project/SExplorerLinksFormV2ForPageGeneration.h"
#include "Registry/GlobalConstants.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

namespace {

QString html(const QString &text)
{
    return HTMLUtils::encodeToHtmlAttribute(text);
}

QString scriptJson(const QJsonObject &object, QJsonDocument::JsonFormat format)
{
    return HTMLUtils::encodeJsonForScript(QString::fromUtf8(QJsonDocument(object).toJson(format)));
}

// The settings of the page's forms that the explorer collects, as script JSON.
template<class Explorer> QString formSettingsJson(ComponentGenerationContext *context)
{
    // Explorer must be constructible from the context and offer setLangKey and a forms() that
    // yields a JSON object. The language is set before the items are visited. Without a page
    // nothing is visited, and forms() is written as the new explorer gives it.
    Explorer explorer(context);
    explorer.setLangKey(context->langKey());
    if (BasePage *page = context->page())
        page->exploreProjectItems(&explorer);
    return scriptJson(explorer.forms(), QJsonDocument::Indented);
}

// The page document of a page; null for a template.
PageData *pageDocument(ComponentGenerationContext *context)
{
    // Null also when the context has no page, or when the page has no data or data of another
    // type. Both insert steps that use it test for null and fall back to default or empty values.
    return context->page() ? dynamic_cast<PageData *>(context->page()->pageData()) : nullptr;
}

// The same update key gives the same id, so a browser can keep its cached copy of the pack until
// the key changes. The question mark is left to the callers, because the search settings carry the
// bare id.
QString packCacheId(Project *project, const QString &pack)
{
    return HTMLUtils::formatCompliantcssId(project->staticResourcesHandler()->updateKeys().value(pack));
}

QString platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}

QString metaGenerator()
{
    return CoreApplicationUtils::applicationName() + QLatin1Char(' ') + QLatin1Char('(') +
           CoreApplicationUtils::applicationVersion() + QLatin1Char(')') + QLatin1Char(' ') + platformName();
}

// A template counts as indexable. For a page the first word is index or noindex, and nofollow is
// added only when asked for, since following links is the default of robots rules: a page with
// both settings gives noindex,nofollow. The words are fixed, so insertHead does not escape them.
QString metaRobots(PageData *page)
{
    if (!page)
        return QStringLiteral("index");
    QStringList robots{page->properties().isSeoIgnored() ? QStringLiteral("noindex")
                                                         : QStringLiteral("index")};
    if (page->properties().isSeoNoFollowLinks())
        robots << QStringLiteral("nofollow");
    return robots.join(QLatin1Char(','));
}

// The title as the text of the title element.
QString metaTitle(ComponentGenerationContext *context, PageData *page)
{
    QString title =
        page ? page->properties().metaTitle().toPlainText(context->langContext().lang()) : QString();
    // A template has no title of its own and takes this path, as does a page with an empty one. In
    // a preview the word Preview comes first, so the result is then never empty.
    if (title.isEmpty()) {
        const bool preview = context->generationType() == SynchronizationProjectContext::PREVIEW;
        title = (preview ? QStringLiteral("Preview ") : QString()) +
                context->webMessage(TrVoWebMessagesMgr::PAGE_UNTITLED);
    }
    // The entity is markup already: passed through html(), its ampersand would be escaped and the
    // browser would show the letters. It is reached only outside a preview, when the untitled
    // message is empty as well.
    return title.isEmpty() ? QStringLiteral("&nbsp;") : html(title);
}

// The address of the project's favicon from the page; empty without one.
QString faviconUrl(ComponentGenerationContext *context)
{
    Project *project = context->project();
    WebImageUsage &usage = project->projectData().favicon().faviconUsage();
    const RefResourceFileEntry *entry =
        usage.isSrcEmpty() ? nullptr : project->resourcesHandler()->findFile(usage.src());
    return entry ? entry->generationUrl(usage, context, 1) : QString();
}

QString fontLinksHtml(const QStringList &links)
{
    QString text;
    // The index makes the ids distinct: two links give zqCssLink0 and zqCssLink1. The address is
    // put in last, so a sequence such as %20 in it is not taken for a place marker.
    for (int i = 0; i < links.size(); ++i)
        text += QStringLiteral("<link id=\"zqCssLink%1\" rel=\"stylesheet\" href=\"%2\" />")
                    .arg(i)
                    .arg(html(links.at(i))) +
                QLatin1Char('\n');
    return text;
}

} // namespace

PageTemplateVariables::PageTemplateVariables(ComponentGenerationContext *context,
                                             const PageFileLocation &location, const QStringList &fontLinks)
    : mContext(context)
{
    // The four steps write different names, and none writes trvo_css_page: a copy from values()
    // taken before setStyleSheet lacks it.
    insertHead(location);
    insertCustomCodes();
    insertScriptContext(fontLinks);
    insertModules();
}

void PageTemplateVariables::setStyleSheet(const PageFileLocation &location, const QByteArray &css)
{
    // MD5 only tells one text from another here. Its 16 bytes become 32 hex digits after the
    // question mark, and a second call replaces the earlier value.
    const QByteArray digest = QCryptographicHash::hash(css, QCryptographicHash::Md5).toHex();
    mValues.insert(QStringLiteral("trvo_css_page"),
                   html(location.cssFileName() + QLatin1Char('?') + QString::fromLatin1(digest)));
}

void PageTemplateVariables::insertHead(const PageFileLocation &location)
{
    Project *project = mContext->project();
    PageData *page = pageDocument(mContext);
    // The page's texts are asked for by lang(), the language tag by isoCode(): the two are
    // separate values of the language context and must not be swapped.
    const GenerationPageLangContext &language = mContext->langContext();
    mValues.insert(QStringLiteral("trvo_big_libs_cacheid"),
                   QLatin1Char('?') + packCacheId(project, GlobalConstants::THIRD_PARTY_LIBS));
    mValues.insert(QStringLiteral("trvo_standard_libs_cacheid"),
                   QLatin1Char('?') + packCacheId(project, GlobalConstants::TRVO_LIBS));
    mValues.insert(QStringLiteral("trvo_html_lang_tag"), html(language.isoCode()));
    mValues.insert(QStringLiteral("trvo_meta_title"), metaTitle(mContext, page));
    mValues.insert(QStringLiteral("trvo_meta_description"),
                   page ? html(page->properties().metaDescription().toPlainText(language.lang()))
                        : QString());
    mValues.insert(QStringLiteral("META_GENERATOR"), html(metaGenerator()));
    mValues.insert(QStringLiteral("META_ROBOTS"), metaRobots(page));
    mValues.insert(QStringLiteral("trvo_favicon"), html(faviconUrl(mContext)));
    mValues.insert(QStringLiteral("trvo_base"), language.isShopContent() ? QStringLiteral("../") : QString());
    mValues.insert(QStringLiteral("trvo_base_res"), mContext->relativeRootPrefix());
    const bool debug = project->projectData().debugSettings().isEnabled();
    mValues.insert(QStringLiteral("b_debug_mode"), debug);
    mValues.insert(QStringLiteral("trvo_debug_mode_message"),
                   debug ? html(ProjectDebugSettings::bigActiveMessage()) : QString());
    mValues.insert(QStringLiteral("trvo_php_custom_header"),
                   page ? page->properties().phpPrologue(mContext, location) : QString());
    mValues.insert(QStringLiteral("GOOGLE_ANALYTICS_CODE"),
                   project->projectData().thirdPartyApiSettings().analyticsSnippet(language.lang()));
}

void PageTemplateVariables::insertCustomCodes()
{
    Project *project = mContext->project();
    ProjectData &data = project->projectData();
    PageData *page = pageDocument(mContext);
    const QString lang = mContext->langContext().lang();
    // Passing the project lets its debug mode drop these custom codes. They are not escaped, being
    // markup written for these places. A template gets the project's codes, and empty texts for
    // the page's own.
    mValues.insert(QStringLiteral("trvo_custom_project_html_head"),
                   data.htmlHead().codeForContext(lang, project));
    mValues.insert(QStringLiteral("trvo_custom_project_html_body_end"),
                   data.htmlBodyEnd().codeForContext(lang, project));
    mValues.insert(QStringLiteral("trvo_custom_page_html_head"),
                   page ? page->properties().htmlHead().codeForContext(lang, project) : QString());
    mValues.insert(QStringLiteral("trvo_custom_page_html_body_end"),
                   page ? page->properties().htmlBodyEnd().codeForContext(lang, project) : QString());
    // A preview page is not run through PHP, even when its name ends in ".php.html".
    QString php;
    if (mContext->generationType() != SynchronizationProjectContext::PREVIEW) {
        // The project's code comes before the page's. Each part is trimmed and they are joined
        // with nothing between, because PHP sends whitespace outside its tags as output, which can
        // stop later header calls from working.
        php = data.phpPageBeginning().codeForContext(lang, project).trimmed();
        if (page)
            php += page->properties().phpPageBeginning().codeForContext(lang, project).trimmed();
    }
    mValues.insert(QStringLiteral("php_project_beginning_page"), php);
}

void PageTemplateVariables::insertScriptContext(const QStringList &fontLinks)
{
    const int type = mContext->generationType();
    mValues.insert(QStringLiteral("APP_VERSION"),
                   HTMLUtils::encodeToJavascriptText(CoreApplicationUtils::applicationVersion()));
    mValues.insert(QStringLiteral("APP_REVISION"),
                   HTMLUtils::encodeToJavascriptText(CoreApplicationUtils::applicationRevision()));
    mValues.insert(QStringLiteral("PREVIEW_MODE"), type == SynchronizationProjectContext::PREVIEW);
    mValues.insert(QStringLiteral("INTERNAL_EDITOR_WEBVIEW"),
                   type == SynchronizationProjectContext::EDITOR_VIEW);
    mValues.insert(QStringLiteral("PAGE_LANG"),
                   HTMLUtils::encodeToJavascriptText(mContext->langContext().isoCode()));
    mValues.insert(QStringLiteral("block_gfonts"), fontLinksHtml(fontLinks));
    mValues.insert(QStringLiteral("trvo_init_var"),
                   QStringLiteral("document.trvoCarouselDatas = [];\n") +
                       QStringLiteral("document.trvoGalleryDatas = [];\n") +
                       QStringLiteral("document.trvoScreenInfos = \n") +
                       sharedText(QStringLiteral("screens"), [this] { return screensJson(mContext); }));
    // The labels and the index path depend on the language, so it is part of the shared name;
    // otherwise pages of one language could receive the texts made for another.
    mValues.insert(QStringLiteral("TRVO_JSON_SETTINGS_SEARCH"),
                   sharedText(QStringLiteral("search settings ") + mContext->langContext().lang(),
                              [this] { return searchSettingsJson(); }));
    // Forms are collected from this page's own items, so their settings are made anew for each
    // page and not shared.
    mValues.insert(QStringLiteral("TRVO_JSON_SETTINGS_FORMS"), formsJson());
    mValues.insert(QStringLiteral("TRVO_JSON_SETTINGS_FORMS_V2"), formsV2Json());
}

void PageTemplateVariables::insertModules()
{
    // The flags and the markup are copied into the hash now, so a component run after this point
    // would be missing from the page's values.
    const ComponentGenerationContext::ModuleFlags &modules = mContext->modules();
    mValues.insert(QStringLiteral("html_components"), mContext->componentsHtml());
    mValues.insert(QStringLiteral("html_fixed_comps"), mContext->floatingComponentsHtml());
    mValues.insert(QStringLiteral("html_fluid_components"), QString());
    mValues.insert(QStringLiteral("MODULE_PARALLAX_V3"), modules.parallaxV3);
    mValues.insert(QStringLiteral("MODULE_PARALLAX_V1"), modules.parallaxV1);
    mValues.insert(QStringLiteral("MODULE_PARALLAX"), modules.parallax);
    mValues.insert(QStringLiteral("MODULE_FONT_AWESOME"), modules.fontAwesome);
    mValues.insert(QStringLiteral("MODULE_FORM_V1"), modules.formV1);
    mValues.insert(QStringLiteral("MODULE_PLYR"), modules.plyr);
    mValues.insert(QStringLiteral("MODULE_SEARCH"), modules.search);
    ProjectData &data = mContext->project()->projectData();
    QString banner;
    data.cookieBanner().generateHtml(mContext, &banner);
    mValues.insert(QStringLiteral("trvo_cookie_banner"), banner);
    QString bar;
    if (data.socialToolbarSettings().isShownOnAnyScreen(mContext))
        data.socialToolbarSettings().generateHtml(mContext, &bar);
    mValues.insert(QStringLiteral("TRVO_SOCIAL_BAR"), bar);
}

QString PageTemplateVariables::sharedText(const QString &name, const std::function<QString()> &make) const
{
    SynchronizationProjectContext *run = mContext->syncContext();
    // Without a run there is nothing to share with, so the text is made on each call.
    if (!run)
        return make();
    // The inner function holds make by reference, so it may be called only before sharedPageValue
    // returns. The shared value is a QVariant, hence the wrapping and the conversion back to text.
    return run->sharedPageValue(name, [&make] { return QVariant(make()); }).toString();
}

QString PageTemplateVariables::screensJson(ComponentGenerationContext *context)
{
    // Entries keep the order of the pairs. Without pairs the array is empty, but the screens key
    // is still there.
    QJsonArray screens;
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        screens.append(QJsonObject{{QStringLiteral("key"), pair.source().key()},
                                   {QStringLiteral("width_real"), pair.source().width()},
                                   {QStringLiteral("width_virtual"), pair.target().width()},
                                   {QStringLiteral("factor"), pair.scaleFactor()}});
    }
    return scriptJson(QJsonObject{{QStringLiteral("screens"), screens}}, QJsonDocument::Indented);
}

QString PageTemplateVariables::searchSettingsJson() const
{
    Project *project = mContext->project();
    const GenerationPageLangContext &language = mContext->langContext();
    // The page names the index file of its language, not the index's
    // version: that changes with the words of every page, and the search
    // worker asks the server for the current index itself.
    FullTextIndexSyncInstance instance;
    instance.setLang(language.lang());
    const QString iso = language.isoCode();
    // QJsonObject keeps its keys sorted, so the order of this list does not affect the written
    // text, and equal settings give equal bytes.
    const QJsonObject settings{
        {QStringLiteral("hash_js"), packCacheId(project, GlobalConstants::TRVO_LIBS)},
        {QStringLiteral("json_index"), QStringLiteral("../../") + instance.indexFilePathFromLanguageFolder()},
        {QStringLiteral("js_worker"),
         mContext->relativeRootPrefix() +
             QStringLiteral("trvo_res/standard/search/kalvenor_ft_search_worker.js")},
        {QStringLiteral("label_title"),
         TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::SEARCH_FILL_CRITERIAS, iso)},
        {QStringLiteral("label_no_results"),
         TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::SEARCH_NO_RESULT, iso)},
        {QStringLiteral("label_close"), TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::DIALOG_CLOSE, iso)},
        {QStringLiteral("label_search"),
         TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::SEARCH_PLACEHOLDER, iso)}};
    return scriptJson(settings, QJsonDocument::Compact);
}

QString PageTemplateVariables::formsJson() const
{
    return formSettingsJson<SExplorerLinksFormForPageGeneration>(mContext);
}

QString PageTemplateVariables::formsV2Json() const
{
    return formSettingsJson<SExplorerLinksFormV2ForPageGeneration>(mContext);
}
