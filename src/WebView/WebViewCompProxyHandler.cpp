/*
 * Turns the scene's components into HTML and CSS and brings them into their web views. A load
 * generates the component, lets an EditorPageWriter write a whole page around it and hands that to
 * the view; a refresh generates it again and passes a JSON entry to the page's modifyComps
 * function. Changes that reach every item build one writer for the batch, then choose for each
 * view: a new page while its scripts still wait, modifyComps once they run. Generation contexts
 * are built anew for each item, and generation must come before the CSS is collected or the page
 * written, since it fills them.
 */
#include "WebViewCompProxyHandler.h"

#include "ApplicationUtils.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "Project/Screens/ScreenRespManager.h"
#include "TextStreamUTF8.h"
#include "TextStyles/TextStylesCss.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/GenerationPage/ModifyCompsEntry.h"
#include "WebSynchronization/SynchronizationProjectContext.h"
#include "WebView/EditorPageWriter.h"
#include "WebView/GraphicsWebView.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

// The generation contexts of one load or refresh: the open project for the
// current screen and language, and the scene's current page.
struct WebViewEditorContexts
{
    // The component context is built from the other two, so the project context and the language
    // must be set up before it.
    explicit WebViewEditorContexts(Scene *scene)
    {
        sync.initForEditor();
        lang.setCurrentLang();
        component = std::make_unique<ComponentGenerationContext>(&sync, scene->currentPage(), lang);
    }

    // Declared before the component context, which receives its address: members are destroyed in
    // reverse order, so the component context goes first.
    SynchronizationProjectContext sync;
    GenerationPageLangContext lang;
    std::unique_ptr<ComponentGenerationContext> component;
};

// Works on its own copy. Each newline becomes one space, so "a\n\nb" keeps two spaces between the
// letters.
QString webViewOneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Null when the item has no content item or the content has no view; callers must check. The item
// itself must not be null.
GraphicsWebView *webViewOf(PageItem *item)
{
    PageItemContent *content = item->contentItem();
    return content ? content->webView() : nullptr;
}

// The component writes its HTML and collects its CSS for the scene item.
void generateForItem(ItemGenerationContext &itemContext, PageItem *item, DataItemBase *component)
{
    // generateHtml receives nothing but the context, so the scene item has to be set in it first.
    itemContext.setGraphicsItem(item);
    component->generateHtml(&itemContext);
}

} // namespace

// A manager that does not exist yet at this point is skipped, and its signals are not connected
// later. The signal connector is used without such a test and must exist before the handler is
// built.
WebViewCompProxyHandler::WebViewCompProxyHandler(Scene *scene) : QObject(scene), mScene(scene)
{
    if (ScreenRespManager *screens = ScreenRespManager::instance()) {
        connect(screens, &ScreenRespManager::screenChanged, this, &WebViewCompProxyHandler::onScreenChange);
        connect(screens, &ScreenRespManager::screenChangeProcessing, this,
                &WebViewCompProxyHandler::onScreenChangeProcessing);
    }
    if (ManagerFilterVisibility *filter = ManagerFilterVisibility::instance()) {
        connect(filter, &ManagerFilterVisibility::visibilityFilteringChanged, this,
                &WebViewCompProxyHandler::onVisibilityFilteringChange);
        connect(filter, &ManagerFilterVisibility::isolationGroupStateChanged, this,
                &WebViewCompProxyHandler::onIsolationGroupStateChange);
    }
    GuiEditorSignalConnector *signalsHub = GuiEditorSignalConnector::instance();
    connect(signalsHub, &GuiEditorSignalConnector::requestReloadCssStyles, this,
            &WebViewCompProxyHandler::onReloadCssStyles);
    if (LanguageManager *languages = LanguageManager::instance())
        connect(languages, &LanguageManager::langChanged, this, &WebViewCompProxyHandler::onLangChange);
    connect(signalsHub, &GuiEditorSignalConnector::requestReloadAllComponents, this,
            &WebViewCompProxyHandler::reloadAllComponents);
}

void WebViewCompProxyHandler::loadItem(PageItem *item)
{
    if (!item)
        return;
    WebViewEditorContexts contexts(mScene);
    loadItem(item, EditorPageWriter(contexts.component.get()));
}

// The contexts here belong to this item alone, apart from those the writer was built with, so the
// CSS one component collects does not reach the next item's page. An item without a data component
// gets a page with an empty body.
void WebViewCompProxyHandler::loadItem(PageItem *item, const EditorPageWriter &writer)
{
    WebViewEditorContexts contexts(mScene);
    ItemGenerationContext itemContext(contexts.component.get());
    item->storeGeometry();
    if (DataItemBase *component = item->dataItemBase())
        generateForItem(itemContext, item, component);
    const QByteArray body = itemContext.html().toUtf8();
    QString page;
    TextStreamUTF8 stream(&page);
    writer.write(&stream, contexts.component.get(), body);
    // The stream may still hold text back; the page string is used right after this.
    stream.flush();
    if (GraphicsWebView *view = webViewOf(item)) {
        view->setEditorPage(page, writer.baseUrl());
        // Handed over after the page is set, because the new page replaces the one that had the
        // earlier shapes.
        item->setViewTextWrapShapes(item->textWrapShapes());
    }
}

void WebViewCompProxyHandler::reloadItem(const QString &uid)
{
    // An unknown uid or an item of another kind gives a null pointer here, which loadItem ignores.
    loadItem(dynamic_cast<PageItem *>(mScene->findItemByUid(uid)));
}

void WebViewCompProxyHandler::reloadAllItems()
{
    const QList<PageItem *> items = mScene->pageItems();
    // Spares building the contexts and the writer for an empty scene.
    if (items.isEmpty())
        return;
    WebViewEditorContexts contexts(mScene);
    const EditorPageWriter writer(contexts.component.get());
    for (PageItem *item : items)
        loadItem(item, writer);
}

void WebViewCompProxyHandler::modifyComps(PageItem *item, const ComponentRefreshContext &refresh,
                                          const ScriptCallback &callback)
{
    if (!item)
        return;
    WebViewEditorContexts contexts(mScene);
    modifyComps(item, refresh, EditorPageWriter(contexts.component.get()), callback);
}

// Regenerates the component, adds the assets its page lacks, then runs the script. Whether HTML is
// sent depends on the refresh flag: when true, the entry carries styles and an empty HTML string;
// when false, it carries the new HTML too. An item without a data component sends an empty array.
void WebViewCompProxyHandler::modifyComps(PageItem *item, const ComponentRefreshContext &refresh,
                                          const EditorPageWriter &writer, const ScriptCallback &callback)
{
    WebViewEditorContexts contexts(mScene);
    ComponentGenerationContext *componentContext = contexts.component.get();
    ItemGenerationContext itemContext(componentContext);
    // Set before generation, so that the component can see what kind of refresh it writes for.
    itemContext.refreshContext() = refresh;
    item->storeGeometry();
    QJsonArray entries;
    QString html;
    if (DataItemBase *component = item->dataItemBase()) {
        generateForItem(itemContext, item, component);
        // A copy of the batch's text styles: the component's rules are added to it, and the writer
        // stays as it was for the next item. The rules are there to collect only because
        // generateForItem has run.
        WebEditorInfosCSSandJavascript infos = writer.textStyles();
        collectComponentCss(&infos, componentContext);
        const QString blockCss = infos.css() + QLatin1Char('\n');
        if (!refresh.refresh)
            html = webViewOneLine(itemContext.html());
        // The sheet addresses travel as one string, joined with semicolons, such as "a.css;b.css".
        entries.append(
            ModifyCompsEntry(itemContext.compId(), webViewOneLine(blockCss),
                             webViewOneLine(infos.componentCss()), html,
                             componentContext->withStyleSheetLinks(infos.cssUrls()).join(QLatin1Char(';')))
                .toJson());
    }
    // Comes first so that the new HTML finds its sheets and scripts in place when modifyComps
    // inserts it. In a styles-only refresh the HTML is empty, and the optional sets are chosen
    // from that empty text.
    addMissingAssets(item, refresh, html, writer);
    const QVariant result = runModifyComps(item, QJsonDocument(entries).toJson());
    // Needed only when the HTML was replaced; a styles-only refresh leaves the shapes in the page.
    if (!refresh.refresh && webViewOf(item))
        item->setViewTextWrapShapes(item->textWrapShapes());
    // Called before this method returns, as the script is evaluated synchronously. Without a view
    // there is no result, and the callback is not called.
    if (callback && webViewOf(item))
        callback(result);
}

// May be called on each refresh: addPageAssets passes over a set whose sheets are already linked.
// Adding a missing set starts the page's scripts.
void WebViewCompProxyHandler::addMissingAssets(PageItem *item, const ComponentRefreshContext &refresh,
                                               const QString &html, const EditorPageWriter &writer)
{
    GraphicsWebView *view = webViewOf(item);
    if (!view)
        return;
    if (refresh.injection.animation.isEnabled())
        view->addPageAssets(writer.animationAssets());
    const QList<EditorPageAssets> optional = writer.optionalAssets(html);
    for (const EditorPageAssets &assets : optional)
        view->addPageAssets(assets);
}

void WebViewCompProxyHandler::refreshItemStyles(PageItem *item)
{
    // What is sent follows from the defaults of ComponentRefreshContext; HTML goes along only if
    // its refresh flag is false.
    modifyComps(item, ComponentRefreshContext());
}

// Loading again holds the scripts back once more, so the view stays in its cheap state. An item
// without a view also returns false; the caller then goes on to the script path, where
// runModifyComps finds no view and does nothing.
bool WebViewCompProxyHandler::reloadIfScriptsWaiting(PageItem *item, const EditorPageWriter &writer)
{
    GraphicsWebView *view = webViewOf(item);
    if (!view || view->scriptsStarted())
        return false;
    loadItem(item, writer);
    return true;
}

QVariant WebViewCompProxyHandler::runModifyComps(PageItem *item, const QByteArray &json)
{
    GraphicsWebView *view = webViewOf(item);
    if (!view)
        return QVariant();
    // JSON is valid as a JavaScript argument, so an empty array becomes modifyComps([]). Going
    // through runScript matters: it starts the page's scripts first, and the call relies on one of
    // them to define modifyComps.
    return view->runScript(QStringLiteral("modifyComps(") + QString::fromUtf8(json) + QStringLiteral(")"));
}

void WebViewCompProxyHandler::writeEditorPage(TextStreamUTF8 *stream, ComponentGenerationContext *context,
                                              const QByteArray &body)
{
    // One context serves both the parts shared by a batch and the component's own, as only a
    // single page is written.
    EditorPageWriter(context).write(stream, context, body);
}

void WebViewCompProxyHandler::reloadAllComponents()
{
    ComponentRefreshContext refresh;
    // Asks for the HTML as well as the styles, since both may differ after the change.
    refresh.refresh = false;
    const QList<PageItem *> items = mScene->pageItems();
    WebViewEditorContexts contexts(mScene);
    const EditorPageWriter writer(contexts.component.get());
    for (PageItem *item : items) {
        // The order matters: the geometry is stored before the page context moves to the current
        // language and is read back through it afterwards.
        item->storeGeometry();
        item->pageContext().refreshLanguage();
        item->loadGeometry();
        if (!reloadIfScriptsWaiting(item, writer))
            modifyComps(item, refresh, writer, ScriptCallback());
    }
}

void WebViewCompProxyHandler::onLangChange(QString code)
{
    // The code is not needed, because the contexts take the current language themselves. That
    // language must therefore already be set when the signal arrives.
    Q_UNUSED(code)
    reloadAllComponents();
}

// Sends styles only. Each component is still generated in full, because that is how its rules are
// collected, but the HTML is dropped and an empty string goes into the entry.
void WebViewCompProxyHandler::onReloadCssStyles()
{
    const QList<PageItem *> items = mScene->pageItems();
    // These contexts serve only to build the shared writer; each item gets its own in the loop, so
    // that collected rules do not mix.
    WebViewEditorContexts batchContexts(mScene);
    const EditorPageWriter writer(batchContexts.component.get());
    for (PageItem *item : items) {
        if (reloadIfScriptsWaiting(item, writer))
            continue;
        WebViewEditorContexts contexts(mScene);
        ComponentGenerationContext *componentContext = contexts.component.get();
        DataItemBase *component = item->dataItemBase();
        // The component's rules are collected first: the component CSS sent
        // replaces the page's whole component block.
        ItemGenerationContext itemContext(componentContext);
        if (component)
            generateForItem(itemContext, item, component);
        WebEditorInfosCSSandJavascript infos = writer.textStyles();
        collectComponentCss(&infos, componentContext);
        QJsonArray entries;
        if (component) {
            entries.append(ModifyCompsEntry(
                               component->cssClassName(), webViewOneLine(infos.css()),
                               webViewOneLine(infos.componentCss()), QString(),
                               componentContext->withStyleSheetLinks(infos.cssUrls()).join(QLatin1Char(';')))
                               .toJson());
        }
        runModifyComps(item, QJsonDocument(entries).toJson());
    }
}

void WebViewCompProxyHandler::onIsolationGroupStateChange()
{
    onVisibilityFilteringChange();
}

// No page is rebuilt: the items apply the filter themselves, including editor items that are not
// page items.
void WebViewCompProxyHandler::onVisibilityFilteringChange()
{
    const QList<GraphicsItemEditor *> items = mScene->editorItems();
    for (GraphicsItemEditor *item : items)
        item->applyDisplayFilter();
}

void WebViewCompProxyHandler::onScreenChange()
{
    ComponentRefreshContext refresh;
    refresh.refresh = false;
    const QList<GraphicsItemEditor *> items = mScene->editorItems();
    WebViewEditorContexts contexts(mScene);
    const EditorPageWriter writer(contexts.component.get());
    for (GraphicsItemEditor *item : items) {
        // The page context must move to the new screen before the geometry is loaded, or the item
        // would take the earlier screen's geometry.
        item->pageContext().refreshScreen();
        item->loadGeometry();
        // Other kinds of editor items have no page to rebuild here and are done once their
        // geometry is loaded.
        auto *pageItem = dynamic_cast<PageItem *>(item);
        if (pageItem && !reloadIfScriptsWaiting(pageItem, writer))
            modifyComps(pageItem, refresh, writer, ScriptCallback());
    }
    // Left until the loop has ended, so that text wrapping is worked out from the new geometry of
    // all items.
    if (TextWrappingSceneManager *wrapping = TextWrappingSceneManager::instance())
        wrapping->refreshAll();
}

void WebViewCompProxyHandler::onScreenChangeProcessing(ScreenResponsive before, ScreenResponsive after)
{
    // The project is looked up at the moment of the change and not kept, so the handler does not
    // hold on to one that has been closed.
    ScreenLayoutExtrapolator::onScreenChangeProcessing(ProjectProxyGlobal::currentProject(), mScene, before,
                                                       after);
}
