/*
 * Shows one component's HTML in a web view whose page loads with JavaScript switched off. The
 * first script evaluated, or the first asset set found missing, switches it on and replays the
 * page's own script elements by hand. From then on scripts run straight in the main frame until
 * setEditorPage loads another page and holds them back again. mScriptsStarted records which of the
 * two states the current page is in.
 */
#include "GraphicsWebView.h"

#include "ApplicationUtils.h"
#include "LogRecord.h"
#include "WebView/EditorPageAssets.h"
#include "WebView/EditorWebAccessManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPalette>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

GraphicsWebView::GraphicsWebView(QGraphicsItem *parent) : QGraphicsWebView(parent), mOwner(parent)
{
    // Drawn beneath its parent, so whatever the scene item paints itself stays visible on top of
    // the page.
    setFlag(QGraphicsItem::ItemStacksBehindParent, true);
    setAcceptHoverEvents(false);
    setActive(false);

    auto *webPage = new QWebPage(this);
    // Set before the page loads anything, since QWebPage does not support a change of manager
    // after it has used one. The manager is shared by the views and belongs to the application
    // object, so a view that goes away leaves it alone.
    webPage->setNetworkAccessManager(EditorWebAccessManager::shared());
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
    // The view reaches past its component on every side: where the
    // component draws nothing, the page and the components below show.
    QPalette transparentBase = palette();
    transparentBase.setBrush(QPalette::Base, Qt::transparent);
    setPalette(transparentBase);
}

QUrl GraphicsWebView::pageBaseUrl()
{
    return QUrl::fromLocalFile(ApplicationUtils::pathDatas());
}

// Flag and setting are reset before setHtml, because the parser would otherwise run the script
// elements while it reads the new page.
void GraphicsWebView::setEditorPage(const QString &html, const QUrl &baseUrl)
{
    mScriptsStarted = false;
    page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    setHtml(html, baseUrl);
}

QVariant GraphicsWebView::runScript(const QString &script)
{
    if (!mScriptsStarted)
        startPageScripts();
    return page()->mainFrame()->evaluateJavaScript(script);
}

// The test for the sheets comes before the scripts start, so a page that already links them keeps
// its scripts waiting. A set that lists no sheets counts as linked and ends here too.
void GraphicsWebView::addPageAssets(const EditorPageAssets &assets)
{
    if (hasStyleSheets(assets))
        return;
    if (!mScriptsStarted)
        startPageScripts();
    // Before the text-style and component CSS, as the page's own sheets:
    // the component's rules keep the last word.
    static const QString linkSheets = QStringLiteral(
        "(function (urls) {"
        " var head = document.head; if (!head) { return; }"
        " var blocks = document.getElementById('zqBlockDynamicCss');"
        " if (blocks && blocks.parentNode !== head) { blocks = null; }"
        " for (var i = 0; i < urls.length; ++i) {"
        "  var link = document.createElement('link'); link.rel = 'stylesheet'; link.href = urls[i];"
        "  head.insertBefore(link, blocks);"
        " }"
        "})(%1);");
    QWebFrame *frame = page()->mainFrame();
    // A compact JSON array is also a JavaScript array literal, so the addresses arrive quoted and
    // escaped. With ["a.css","b.css"] the loop puts a before b, both in front of the block
    // element; without that element insertBefore gets null and appends them to the head.
    const QJsonArray urls = QJsonArray::fromStringList(assets.styleSheets());
    frame->evaluateJavaScript(
        linkSheets.arg(QString::fromUtf8(QJsonDocument(urls).toJson(QJsonDocument::Compact))));
    for (const QString &url : assets.scripts())
        runScriptFile(QUrl(url));
    // Run last, so that it can use what the script files have defined.
    if (!assets.start().isEmpty())
        frame->evaluateJavaScript(assets.start());
}

bool GraphicsWebView::hasStyleSheets(const EditorPageAssets &assets) const
{
    const QWebElement document = page()->mainFrame()->documentElement();
    // Each address is copied because it is escaped for the selector: a"b becomes a\"b. Backslashes
    // are doubled first, or the one added before a quote would be doubled as well. A single
    // missing sheet makes the whole set count as missing.
    for (QString url : assets.styleSheets()) {
        // The data folder's path may hold what ends a quoted CSS value.
        url.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""));
        if (document.findFirst(QStringLiteral("head > link[href=\"%1\"]").arg(url)).isNull())
            return false;
    }
    return true;
}

void GraphicsWebView::startPageScripts()
{
    mScriptsStarted = true;
    // Switching JavaScript on does not run elements the parser has already passed, so the loop
    // below evaluates them one after the other.
    page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    QWebFrame *frame = page()->mainFrame();
    const QWebElementCollection scripts = frame->findAllElements(QStringLiteral("script"));
    for (const QWebElement &script : scripts) {
        // The skeleton's scripts stand right in the head or the body; a
        // script inside a component's element is its content, never run.
        const QString parent = script.parent().tagName().toLower();
        if (parent != QLatin1String("body") && parent != QLatin1String("head"))
            continue;
        if (script.hasAttribute(QStringLiteral("src")))
            runScriptFile(QUrl(script.attribute(QStringLiteral("src"))));
        else
            frame->evaluateJavaScript(script.toPlainText());
    }
}

// The file is read directly, not through the network manager, so the access rule is asked here by
// hand. Reading at once also keeps the scripts in order. A web address is refused even though
// isAllowed lets it be fetched, and a script that fails is logged while the following ones still
// run.
void GraphicsWebView::runScriptFile(const QUrl &address)
{
    QWebFrame *frame = page()->mainFrame();
    const QUrl url = frame->baseUrl().resolved(address);
    QFile file(url.toLocalFile());
    if (!url.isLocalFile() || !EditorWebAccessManager::isAllowed(QNetworkAccessManager::GetOperation, url) ||
        !file.open(QIODevice::ReadOnly)) {
        LOG_RECORD(LogRecord::Failure) << "Editor web view: script not started " << url.toString();
        return;
    }
    frame->evaluateJavaScript(QString::fromUtf8(file.readAll()));
}

bool GraphicsWebView::event(QEvent *event)
{
    // The base class still gets the event for its own work; ignoring it and returning false
    // afterwards leaves it unhandled for the scene.
    QGraphicsWebView::event(event);
    event->ignore();
    return false;
}
