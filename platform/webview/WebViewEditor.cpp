/*
 * Runs a JavaScript text editor inside the view and drives it by short scripts. A load first
 * registers the edit-link function, then builds a page from the HTML and the style sheet. Scripts
 * sent later test window.zqEditor first, so they do nothing, or give an empty or false result,
 * while the page script is absent. Reports come back through the binder: content and ready notices
 * are passed on as the view's own signals, and a link answer is sent back into the page.
 */
#include "WebViewEditor.h"

#include "ApplicationUtils.h"
#include "HTMLUtils.h"
#include "TinyMCEBinder.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebViewEditorPage.h"

#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

const char *const BINDER_NAME = "zqBinder";

// The component CSS comes last, so at equal specificity its rules win over those of the text-zone
// style sheet.
QString cssOf(const WebEditorInfosCSSandJavascript &infos)
{
    return infos.css() + infos.componentCss();
}

// Two links give ["a.css","b.css"] and an empty list gives [], so the script receives an array in
// either case.
QString linksLiteral(const QStringList &links)
{
    QStringList literals;
    for (const QString &link : links)
        literals.append(WebViewEditor::scriptStringLiteral(link));
    return QStringLiteral("[") + literals.join(QLatin1Char(',')) + QStringLiteral("]");
}

} // namespace

WebViewEditor::WebViewEditor(QWidget *parent) : WebViewWebKit(parent), mBinder(new TinyMCEBinder(this))
{
    // The page is replaced before anything else: the settings, the link policy and the connections
    // below belong to the page object and would be lost with the old one.
    setPage(new WebViewEditorPage(this));
    QWebSettings *settings = page()->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(page(), &QWebPage::linkClicked, this, &WebViewEditor::openBrowser);
    // Each load clears the window object of the page and removes the binder from it, so it is
    // added again on this signal, before the page's scripts run.
    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &WebViewEditor::exposeBinder);
    connect(mBinder, &TinyMCEBinder::contentWebEditorChanged, this, &WebViewEditor::contentWebEditorChanged);
    connect(mBinder, &TinyMCEBinder::tmceInit, this, &WebViewEditor::tmceInit);
    connect(mBinder, &TinyMCEBinder::linkEditAnswered, this, &WebViewEditor::applyLinkAnswer);
}

void WebViewEditor::loadEditionHtml(const QString &html)
{
    registerEditLinkFunction();
    // The base URL lets the relative script paths of the page resolve inside the editor folder.
    setHtml(prepareHTMLBase(html), QUrl::fromLocalFile(editorFolder()));
}

QString WebViewEditor::toHTML()
{
    return runJavaScript(QStringLiteral("window.zqEditor ? zqEditor.getContent() : ''")).toString();
}

void WebViewEditor::reloadCurrentCss()
{
    WebEditorInfosCSSandJavascript infos;
    fillCssAndJavascript(infos, true, QStringLiteral("reloadCurrentCss"));
    // Replaces the style sheet in the running page, so the edited text and its undo history are
    // not reloaded.
    runJavaScript(QStringLiteral("window.zqEditor && zqEditor.setCss(%1, %2)")
                      .arg(scriptStringLiteral(cssOf(infos)), linksLiteral(infos.cssUrls())));
}

void WebViewEditor::refreshCurrentTextFormat()
{
    runJavaScript(QStringLiteral("window.zqEditor && zqEditor.reportFormat()"));
}

bool WebViewEditor::isEditorReady()
{
    return runJavaScript(QStringLiteral("window.zqEditor ? zqEditor.isReady() : false")).toBool();
}

void WebViewEditor::clickToolbarAction(const QString &name)
{
    runJavaScript(
        QStringLiteral("window.zqEditor && zqEditor.clickToolbarAction(%1)").arg(scriptStringLiteral(name)));
}

void WebViewEditor::applyFontFamily(const QString &family)
{
    // The family goes in as a quoted literal, so a quote or backslash in it stays part of the
    // name.
    runJavaScript(
        QStringLiteral("window.zqEditor && zqEditor.setFontFamily(%1)").arg(scriptStringLiteral(family)));
}

void WebViewEditor::applyFontWeight(int weight)
{
    // A number needs no quoting and is inserted as it stands.
    runJavaScript(QStringLiteral("window.zqEditor && zqEditor.setFontWeight(%1)").arg(weight));
}

QString WebViewEditor::editorFolder()
{
    // The final slash matters: without it a base URL would resolve "libs/..." beside the folder
    // instead of in it.
    return ApplicationUtils::pathDatas() + QStringLiteral("editor/");
}

QString WebViewEditor::scriptStringLiteral(const QString &text)
{
    // The quotes are added here, so callers insert the result without quotes of their own.
    return QLatin1Char('"') + HTMLUtils::encodeToJsonText(text) + QLatin1Char('"');
}

void WebViewEditor::fillCssAndJavascript(WebEditorInfosCSSandJavascript &infos, bool editedItem,
                                         const QString &label)
{
    // Leaves infos empty: unless a subclass overrides this, the page starts with "" as its CSS and
    // [] as its links.
    Q_UNUSED(infos)
    Q_UNUSED(editedItem)
    Q_UNUSED(label)
}

QString WebViewEditor::prepareHTMLBase(const QString &html)
{
    WebEditorInfosCSSandJavascript infos;
    fillCssAndJavascript(infos, true, QStringLiteral("prepareHTMLBase"));
    // The editor's own frame fills the view and shows nothing of itself:
    // the edited page inside it is the text zone. The JavaScript editor
    // keeps its frame hidden until a skin of its own is loaded; it has
    // none here, and a hidden frame neither shows the text nor takes the
    // caret, so the frame is always shown.
    static const QString PAGE = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
        "<style>html,body{margin:0;padding:0;width:100%;height:100%;overflow:hidden;background:transparent;}"
        ".tox-tinymce{visibility:visible !important;}"
        ".tox-tinymce,.tox-editor-container,.tox-sidebar-wrap,.tox-edit-area{width:100%;height:100%;border:0;"
        "margin:0;padding:0;background:transparent;}"
        ".tox-edit-area__iframe{display:block;width:100%;height:100%;border:0;background:transparent;}"
        ".tox-editor-header,.tox-statusbar,.tox-menubar,.tox-toolbar-overlord,.tox-throbber,.tox-anchorbar,"
        ".tox-view-wrap{display:none;}"
        "::-webkit-scrollbar{display:none;}</style>\n"
        "<script src=\"libs/tinymce/tinymce.min.js\"></script>\n"
        "<script src=\"zq_text_editor_v1.js\"></script>\n"
        "</head><body><textarea id=\"zqEditorArea\"></textarea>\n"
        "<script>zqEditor.start(%1, %2, %3);</script>\n</body></html>\n");
    // The three texts go in by one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside the edited HTML would be taken for a marker. The "100%;" of the
    // style rules is left alone because no digit follows the percent sign.
    return PAGE.arg(scriptStringLiteral(html), scriptStringLiteral(cssOf(infos)),
                    linksLiteral(infos.cssUrls()));
}

void WebViewEditor::applyLinkAnswer(const QByteArray &encoded)
{
    // Base64 is plain ASCII, so Latin-1 converts it without loss. An empty answer is passed on
    // too.
    runJavaScript(QStringLiteral("window.zqEditor && zqEditor.applyLink(%1)")
                      .arg(scriptStringLiteral(QString::fromLatin1(encoded))));
}

void WebViewEditor::exposeBinder()
{
    // The binder stays owned by the view; the page script calls its public slots under this name.
    page()->mainFrame()->addToJavaScriptWindowObject(QLatin1String(BINDER_NAME), mBinder);
}
