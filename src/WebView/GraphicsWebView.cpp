#include "GraphicsWebView.h"

#include "ApplicationUtils.h"
#include "LogRecord.h"
#include "WebView/EditorWebAccessManager.h"

#include <QFile>
#include <QRegularExpression>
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
}

QUrl GraphicsWebView::pageBaseUrl()
{
    return QUrl::fromLocalFile(ApplicationUtils::pathDatas());
}

bool GraphicsWebView::htmlRunsScripts(const QString &html)
{
    // An attribute may follow a space, a slash or the quote closing the
    // previous value.
    static const QRegularExpression scripted(
        QStringLiteral(
            "<(no)?script|<i?frame|<object|<embed|<video|<audio|[\\s/\"']on[a-z-]*\\s*=|javascript:"),
        QRegularExpression::CaseInsensitiveOption);
    return html.contains(scripted);
}

void GraphicsWebView::setEditorPage(const QString &html, bool scriptsAtLoad)
{
    mScriptsStarted = scriptsAtLoad;
    page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, scriptsAtLoad);
    setHtml(html, pageBaseUrl());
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
