#include "WebViewCompProxyHandler.h"

#include "EditorPixel/Scene.h"

WebViewCompProxyHandler::WebViewCompProxyHandler(Scene *scene) : QObject(scene) {}

void WebViewCompProxyHandler::modifyComps(PageItem *item, const ComponentRefreshContext &refresh,
                                          const ScriptCallback &callback)
{
    Q_UNUSED(item)
    Q_UNUSED(refresh)
    if (callback)
        callback(QVariant());
}
