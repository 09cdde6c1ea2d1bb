/*
 * Both overrides replace the handling of QWebPage without calling it, so a script's alert returns
 * at once instead of waiting for the user.
 */
#include "WebViewEditorPage.h"

#include "LogRecord.h"

WebViewEditorPage::WebViewEditorPage(QObject *parent) : QWebPage(parent) {}

void WebViewEditorPage::javaScriptConsoleMessage(const QString &message, int lineNumber,
                                                 const QString &sourceId)
{
    // The place is written as source:line, for example "page.js:12".
    LOG_RECORD(LogRecord::Failure) << "Editor page script: " << message << " (" << sourceId << ":"
                                   << lineNumber << ")";
}

void WebViewEditorPage::javaScriptAlert(QWebFrame *frame, const QString &message)
{
    Q_UNUSED(frame)
    // No dialog over the editor: an alert is only logged.
    LOG_RECORD(LogRecord::Failure) << "Editor page alert: " << message;
}
