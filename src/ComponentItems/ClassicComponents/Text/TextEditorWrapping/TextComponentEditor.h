#pragma once

#include "WebViewEditor.h"

#include <QRegularExpression>

// The web view in which a classic text zone is edited in place, over the
// page view. Adds to the web editor the zone's style sheet (the project's
// text styles, the zone's margins), the program's link dialog (a link
// travels as Base64 of its XML), the undo and redo keys of the JavaScript
// editor and the project text styles. Created once by TextEditorGuiManager.
class TextComponentEditor : public WebViewEditor
{
    Q_OBJECT
public:
    // The allowed link kinds: none, a page, a URL, an e-mail address, a file.
    static constexpr int LINK_KINDS = 91;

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

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void fillCssAndJavascript(WebEditorInfosCSSandJavascript &infos, bool editedItem,
                              const QString &label) override;

private:
    // The keys keyPressEvent keeps from the page editor: undo, redo, save.
    static bool isEditorKey(const QKeyEvent *event);
};
