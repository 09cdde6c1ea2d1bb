#pragma once

#include <QWebPage>

// The page of a WebViewEditor: a message or an error of the page's scripts
// goes to the log (as a failed operation), where a broken editor page shows.
class WebViewEditorPage : public QWebPage
{
    Q_OBJECT
public:
    explicit WebViewEditorPage(QObject *parent = nullptr);

protected:
    void javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceId) override;
    void javaScriptAlert(QWebFrame *frame, const QString &message) override;
};
