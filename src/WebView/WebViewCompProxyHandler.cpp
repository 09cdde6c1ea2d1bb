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
#include "WebView/GraphicsWebView.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

// The generation contexts of one load or refresh: the open project for the
// current screen and language, and the scene's current page.
struct WebViewEditorContexts
{
    explicit WebViewEditorContexts(Scene *scene)
    {
        sync.initForEditor();
        lang.setCurrentLang();
        component = std::make_unique<ComponentGenerationContext>(&sync, scene->currentPage(), lang);
    }

    SynchronizationProjectContext sync;
    GenerationPageLangContext lang;
    std::unique_ptr<ComponentGenerationContext> component;
};

QString webViewOneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

GraphicsWebView *webViewOf(PageItem *item)
{
    PageItemContent *content = item->contentItem();
    return content ? content->webView() : nullptr;
}

// The component writes its HTML and collects its CSS for the scene item.
void generateForItem(ItemGenerationContext &itemContext, PageItem *item, DataItemBase *component)
{
    itemContext.setGraphicsItem(item);
    component->generateHtml(&itemContext);
}

} // namespace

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
    ItemGenerationContext itemContext(contexts.component.get());
    item->storeGeometry();
    if (DataItemBase *component = item->dataItemBase())
        generateForItem(itemContext, item, component);
    const QByteArray body = itemContext.html().toUtf8();
    QString page;
    TextStreamUTF8 stream(&page);
    writeEditorPage(&stream, contexts.component.get(), body);
    stream.flush();
    if (GraphicsWebView *view = webViewOf(item)) {
        view->setEditorPage(page);
        item->setViewTextWrapShapes(item->textWrapShapes());
    }
}

void WebViewCompProxyHandler::reloadItem(const QString &uid)
{
    loadItem(dynamic_cast<PageItem *>(mScene->findItemByUid(uid)));
}

void WebViewCompProxyHandler::reloadAllItems()
{
    const QList<PageItem *> items = mScene->pageItems();
    for (PageItem *item : items)
        loadItem(item);
}

void WebViewCompProxyHandler::modifyComps(PageItem *item, const ComponentRefreshContext &refresh,
                                          const ScriptCallback &callback)
{
    if (!item)
        return;
    WebViewEditorContexts contexts(mScene);
    ComponentGenerationContext *componentContext = contexts.component.get();
    ItemGenerationContext itemContext(componentContext);
    itemContext.refreshContext() = refresh;
    item->storeGeometry();
    QJsonArray entries;
    if (DataItemBase *component = item->dataItemBase()) {
        generateForItem(itemContext, item, component);
        WebEditorInfosCSSandJavascript infos;
        generateTextStylesCss(contexts.sync.generationType(), &infos, componentContext, false);
        QString blockCss;
        TextStreamUTF8 blockStream(&blockCss);
        writeTextStylesBlock(&blockStream, componentContext);
        blockStream.flush();
        const QString html = refresh.refresh ? QString() : webViewOneLine(itemContext.html());
        entries.append(
            ModifyCompsEntry(itemContext.compId(), webViewOneLine(blockCss),
                             webViewOneLine(infos.componentCss()), html,
                             componentContext->withStyleSheetLinks(infos.cssUrls()).join(QLatin1Char(';')))
                .toJson());
    }
    const QVariant result = runModifyComps(item, QJsonDocument(entries).toJson());
    if (!refresh.refresh && webViewOf(item))
        item->setViewTextWrapShapes(item->textWrapShapes());
    if (callback && webViewOf(item))
        callback(result);
}

void WebViewCompProxyHandler::refreshItemStyles(PageItem *item)
{
    modifyComps(item, ComponentRefreshContext());
}

bool WebViewCompProxyHandler::reloadIfScriptsWaiting(PageItem *item)
{
    GraphicsWebView *view = webViewOf(item);
    if (!view || view->scriptsStarted())
        return false;
    loadItem(item);
    return true;
}

QVariant WebViewCompProxyHandler::runModifyComps(PageItem *item, const QByteArray &json)
{
    GraphicsWebView *view = webViewOf(item);
    if (!view)
        return QVariant();
    return view->runScript(QStringLiteral("modifyComps(") + QString::fromUtf8(json) + QStringLiteral(")"));
}

void WebViewCompProxyHandler::writeEditorPage(TextStreamUTF8 *stream, ComponentGenerationContext *context,
                                              const QByteArray &body)
{
    QTextStream &out = *stream;
    out << "<!DOCTYPE html>"
        << "<html>"
        << "<head>";
    const QString base = QStringLiteral("file:///") + ApplicationUtils::pathDatas();
    const QString animate = QStringLiteral("/www/trvo_res/libs/animate/");
    QStringList scripts;
    QStringList styleSheets;
    scripts << base + QStringLiteral("editor/zq_readonly_injection_v1.js");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/normalize.css");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/trvo-menu.css");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/trvo-common.css");
    styleSheets << base + animate + QStringLiteral("animate.min.css");
    scripts << base + animate + QStringLiteral("wow.min.js");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.css");
    scripts << base + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.js");
    for (const QString &url : qAsConst(styleSheets))
        out << QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"/>").arg(url);

    WebEditorInfosCSSandJavascript infos;
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &infos, context, false);
    out << QStringLiteral("<style  id=\"%1\">").arg(QStringLiteral("zqBlockDynamicCss")) << "\n";
    out << infos.css() << "\n";
    out << "</style>"
        << "\n";
    out << QStringLiteral("<style  id=\"%1\">").arg(QStringLiteral("zqBlockComponentDynamicCss")) << "\n";
    out << infos.componentCss() << "\n";
    out << "</style>"
        << "\n";
    const QStringList links = context->withStyleSheetLinks(infos.cssUrls());
    for (int i = 0; i < links.size(); ++i) {
        out << QStringLiteral("<link id=\"zqCssLink%1\" rel=\"stylesheet\" href=\"%2\" />")
                   .arg(QString::number(i), links.at(i))
            << "\n";
    }
    out << "</head>"
        << "<body class='trVoInternalEditorMarker'>" << QString::fromUtf8(body);
    for (const QString &url : qAsConst(scripts))
        out << QStringLiteral("<script src=\"%1\"></script>\n").arg(url);
    out << "<script>\n"
        << "var wow = new "
           "WOW({boxClass:'trvoWow',animateClass:'animated',offset:0,mobile:false,live:true});\n"
        << "wow.init();\n"
        << "</script>\n"
        << "</html>";
}

void WebViewCompProxyHandler::writeTextStylesBlock(TextStreamUTF8 *stream,
                                                   ComponentGenerationContext *context)
{
    WebEditorInfosCSSandJavascript infos;
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &infos, context, false);
    *stream << infos.css() << "\n";
}

void WebViewCompProxyHandler::reloadAllComponents()
{
    ComponentRefreshContext refresh;
    refresh.refresh = false;
    const QList<PageItem *> items = mScene->pageItems();
    for (PageItem *item : items) {
        item->storeGeometry();
        item->pageContext().refreshLanguage();
        item->loadGeometry();
        if (!reloadIfScriptsWaiting(item))
            modifyComps(item, refresh);
    }
}

void WebViewCompProxyHandler::onLangChange(QString code)
{
    Q_UNUSED(code)
    reloadAllComponents();
}

void WebViewCompProxyHandler::onReloadCssStyles()
{
    const QList<PageItem *> items = mScene->pageItems();
    for (PageItem *item : items) {
        if (reloadIfScriptsWaiting(item))
            continue;
        WebViewEditorContexts contexts(mScene);
        ComponentGenerationContext *componentContext = contexts.component.get();
        DataItemBase *component = item->dataItemBase();
        // The component's rules are collected first: the component CSS sent
        // replaces the page's whole component block.
        ItemGenerationContext itemContext(componentContext);
        if (component)
            generateForItem(itemContext, item, component);
        WebEditorInfosCSSandJavascript infos;
        generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &infos, componentContext, false);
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
    for (GraphicsItemEditor *item : items) {
        item->pageContext().refreshScreen();
        item->loadGeometry();
        auto *pageItem = dynamic_cast<PageItem *>(item);
        if (pageItem && !reloadIfScriptsWaiting(pageItem))
            modifyComps(pageItem, refresh);
    }
    if (TextWrappingSceneManager *wrapping = TextWrappingSceneManager::instance())
        wrapping->refreshAll();
}

void WebViewCompProxyHandler::onScreenChangeProcessing(ScreenResponsive before, ScreenResponsive after)
{
    ScreenLayoutExtrapolator::onScreenChangeProcessing(ProjectProxyGlobal::currentProject(), mScene, before,
                                                       after);
}
