#pragma once

#include "WebViewWebKit.h"

#include <QString>

class TinyMCEBinder;
class WebEditorInfosCSSandJavascript;

// A rich-text editor in a web view: its page runs the JavaScript editor
// (data/editor/libs/tinymce) with the page script data/editor/zq_text_editor_v1.js
// over the HTML to edit, under the style sheet that fillCssAndJavascript
// gives. The binder (a child) carries the page's reports to Qt; the
// content's undo history is the JavaScript editor's.
class WebViewEditor : public WebViewWebKit
{
    Q_OBJECT
public:
    explicit WebViewEditor(QWidget *parent = nullptr);

    // Shows the HTML for editing; the page reports tmceInit() once the
    // JavaScript editor is ready. The HTML reaches the editor through its
    // content filter, never as markup of the page itself.
    void loadEditionHtml(const QString &html);
    // The edited HTML, as the JavaScript editor serializes it; empty before
    // the editor is ready.
    QString toHTML();
    // Asks fillCssAndJavascript again and applies its style sheet.
    void reloadCurrentCss();
    // The page reports the format at the caret again (formatChanged of the binder).
    void refreshCurrentTextFormat();
    TinyMCEBinder *binder() const { return mBinder; }
    bool isEditorReady();

    // Runs one tool of the tool bar by its name (bold, link, undo...).
    void clickToolbarAction(const QString &name);
    void applyFontFamily(const QString &family);
    void applyFontWeight(int weight);

    // The page's files: the data folder's "editor/".
    static QString editorFolder();
    // The text made a JavaScript string literal that a page may also hold
    // inside a script element.
    static QString scriptStringLiteral(const QString &text);

signals:
    void contentWebEditorChanged();
    void tmceInit();

public slots:
    // Gives the binder the program's edit-link function; called before
    // each load.
    virtual void registerEditLinkFunction() {}
    // Opening a link of the text in a browser: nothing here.
    virtual void openBrowser() {}

protected:
    // The style sheet of the edited page. The label names the caller.
    virtual void fillCssAndJavascript(WebEditorInfosCSSandJavascript &infos, bool editedItem,
                                      const QString &label);
    // The page that starts the JavaScript editor on the HTML.
    virtual QString prepareHTMLBase(const QString &html);

private:
    void applyLinkAnswer(const QByteArray &encoded);
    void exposeBinder();

    TinyMCEBinder *mBinder;
};
