/*
 * Gives the page's palette and its main frame a small interface. Both script overloads go through
 * one synchronous evaluation, and the transparent mode reuses the colour setter.
 */
#include "WebViewWebKit.h"

#include <QPalette>
#include <QWebFrame>
#include <QWebPage>

WebViewWebKit::WebViewWebKit(QWidget *parent) : QWebView(parent) {}

void WebViewWebKit::setBgColor(const QColor &color)
{
    QPalette palette = page()->palette();
    palette.setBrush(QPalette::Base, color);
    page()->setPalette(palette);
    // The page and the widget each hold their own palette, so both get the brush.
    QPalette own = this->palette();
    own.setBrush(QPalette::Base, color);
    setPalette(own);
}

QVariant WebViewWebKit::runJavaScript(const QString &script)
{
    return page()->mainFrame()->evaluateJavaScript(script);
}

void WebViewWebKit::runJavaScript(const QString &script,
                                  const std::function<void(const QVariant &)> &callback)
{
    // The script has finished by here, so the callback runs before this method returns.
    const QVariant result = runJavaScript(script);
    if (callback)
        callback(result);
}

void WebViewWebKit::enableTransparency()
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setBgColor(Qt::transparent);
}
