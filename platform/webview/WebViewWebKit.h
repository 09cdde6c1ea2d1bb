#pragma once

#include <QColor>
#include <QVariant>
#include <QWebView>

#include <functional>

// The program's base of Qt WebKit views: a background colour, scripts run
// in the main frame, and a transparent mode for views drawn over other
// widgets.
class WebViewWebKit : public QWebView
{
    Q_OBJECT
public:
    explicit WebViewWebKit(QWidget *parent = nullptr);

    // The colour behind the page (where the page paints no background).
    void setBgColor(const QColor &color);
    // Runs the script in the main frame and returns its result.
    QVariant runJavaScript(const QString &script);
    // The same, handing the result to the callback (when given).
    void runJavaScript(const QString &script, const std::function<void(const QVariant &)> &callback);
    // A transparent background: the widgets below show where the page
    // paints nothing.
    void enableTransparency();
};
