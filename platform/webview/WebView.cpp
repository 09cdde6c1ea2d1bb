/*
 * Sets up a page for display only. The attributes are set on this view's own page, so other web
 * views keep theirs.
 */
#include "WebView.h"

#include <QWebPage>
#include <QWebSettings>

WebView::WebView(QWidget *parent) : WebViewWebKit(parent)
{
    QWebSettings *settings = page()->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    settings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    // A delegated link is reported by linkClicked instead of being loaded, so a click does not
    // replace the sample.
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    setContextMenuPolicy(Qt::NoContextMenu);
}
