#include "GraphicsWebView.h"

#include "ApplicationUtils.h"
#include "WebView/EditorWebAccessManager.h"

#include <QWebPage>
#include <QWebSettings>

GraphicsWebView::GraphicsWebView(QGraphicsItem *parent) : QGraphicsWebView(parent), mOwner(parent)
{
    setFlag(QGraphicsItem::ItemStacksBehindParent, true);
    setAcceptHoverEvents(false);
    setActive(false);

    auto *webPage = new QWebPage(this);
    webPage->setNetworkAccessManager(new EditorWebAccessManager(webPage));
    QWebSettings *settings = webPage->settings();
    settings->setAttribute(QWebSettings::WebSecurityEnabled, true);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    settings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    setPage(webPage);
}

QUrl GraphicsWebView::pageBaseUrl()
{
    return QUrl::fromLocalFile(ApplicationUtils::pathDatas());
}

bool GraphicsWebView::event(QEvent *event)
{
    QGraphicsWebView::event(event);
    event->ignore();
    return false;
}
