#include "GraphicsWebView.h"

#include "ApplicationUtils.h"
#include "LogRecord.h"
#include "WebView/EditorWebAccessManager.h"

#include <QFile>
#include <QPalette>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

GraphicsWebView::GraphicsWebView(QGraphicsItem *parent) : QGraphicsWebView(parent), mOwner(parent)
{
    setFlag(QGraphicsItem::ItemStacksBehindParent, true);
    setAcceptHoverEvents(false);
    setActive(false);

    auto *webPage = new QWebPage(this);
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

void GraphicsWebView::startPageScripts()
{
    mScriptsStarted = true;
    page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    QWebFrame *frame = page()->mainFrame();
    const QWebElementCollection scripts = frame->findAllElements(QStringLiteral("script"));
    for (const QWebElement &script : scripts) {
        // The skeleton's scripts stand right in the head or the body; a
        // script inside a component's element is its content, never run.
        const QString parent = script.parent().tagName().toLower();
        if (parent != QLatin1String("body") && parent != QLatin1String("head"))
            continue;
        if (!script.hasAttribute(QStringLiteral("src"))) {
            frame->evaluateJavaScript(script.toPlainText());
            continue;
        }
        const QUrl url = frame->baseUrl().resolved(QUrl(script.attribute(QStringLiteral("src"))));
        QFile file(url.toLocalFile());
        if (!url.isLocalFile() ||
            !EditorWebAccessManager::isAllowed(QNetworkAccessManager::GetOperation, url) ||
            !file.open(QIODevice::ReadOnly)) {
            LOG_RECORD(LogRecord::Failure) << "Editor web view: script not started " << url.toString();
            continue;
        }
        frame->evaluateJavaScript(QString::fromUtf8(file.readAll()));
    }
}

bool GraphicsWebView::event(QEvent *event)
{
    QGraphicsWebView::event(event);
    event->ignore();
    return false;
}
