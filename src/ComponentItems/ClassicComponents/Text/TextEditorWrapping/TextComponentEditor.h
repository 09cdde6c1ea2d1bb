#pragma once

#include "WebViewEditor.h"

#include <QRegularExpression>

class QMimeData;

// The web view in which a classic text zone is edited in place, over the
// page view. Adds to the web editor the zone's style sheet (the project's
// text styles, the zone's margins), the program's link dialog (a link
// travels as Base64 of its XML), the undo and redo keys of the JavaScript
// editor, the project text styles, and pastes and drops: their data is
// cleaned here to the classic text's markup before the page inserts it.
// Created once by TextEditorGuiManager.
class TextComponentEditor : public WebViewEditor
{
    Q_OBJECT
public:
    // The allowed link kinds: none, a page, a URL, an e-mail address, a file.
    static constexpr int LINK_KINDS = 91;
    // The largest paste inserted as it comes, in characters of its HTML (or
    // of its text when it has none): a larger HTML is offered as plain
    // text, a larger text is refused.
    static constexpr int MAX_PASTE_SIZE = 1 << 20;

    explicit TextComponentEditor(QWidget *parent = nullptr);

    // A project text style's class: "zqStyle-" and a CSS identifier.
    static bool isStyleClassName(const QString &name);
    // What the link dialog's edit of an encoded link gives back, see
    // registerEditLinkFunction.
    static QByteArray editEncodedLink(const QByteArray &encoded, QWidget *dialogParent);

public slots:
    // The edition changed (TextEditorGuiManager::contentTextEditChanged).
    void setModified();
    // Puts the project text style on the selected paragraphs; any other
    // class name is refused.
    void applyStyleClass(const QString &className);
    void openBrowser() override;
    void registerEditLinkFunction() override;
    // Inserts a paste at the caret: its HTML through the classic text's
    // sanitiser, or its text as paragraphs when it has no HTML; sizes as
    // MAX_PASTE_SIZE says, the user told in plain words.
    void paste(const QString &html, const QString &text);
    void pasteMimeData(const QMimeData *data);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Inserts the cleaned HTML at the caret, one step of the text's history.
    void insertHtml(const QString &html);
    void fillCssAndJavascript(WebEditorInfosCSSandJavascript &infos, bool editedItem,
                              const QString &label) override;
    // The keys the main window's shortcuts would take before keyPressEvent:
    // undo, redo and save (the web page claims the paste key itself).
    static bool isEditorKey(const QKeyEvent *event);
};
