#pragma once

#include <QGraphicsWebView>

class EditorPageAssets;

// The web view that shows a component in the editor, inside the component's
// scene item. It never handles an event for the scene, so that the scene
// item keeps every mouse and keyboard action. Its pages keep web security on
// and reach only the installed data, the open project's files and read-only
// web addresses (EditorWebAccessManager).
//
// Starting a page's scripts costs far more time and memory than showing the
// page, and the scripts of the editor's page skeleton change nothing shown:
// a page is therefore loaded with its scripts held back, and they start, in
// their page order, before the first script evaluated in the view
// (runScript). What a component shows never turns them on, and a script of
// a component's own HTML never runs.
class GraphicsWebView : public QGraphicsWebView
{
    Q_OBJECT
public:
    // The parent item is the owner; not owned.
    explicit GraphicsWebView(QGraphicsItem *parent);

    QGraphicsItem *owner() const { return mOwner; }
    // Base address of the editor's pages: the installed data folder.
    static QUrl pageBaseUrl();
    // Loads the page at the base address, its scripts held back until runScript.
    void setEditorPage(const QString &html, const QUrl &baseUrl = pageBaseUrl());
    bool scriptsStarted() const { return mScriptsStarted; }
    // Evaluates the script in the main frame, once the page's scripts have
    // started; the script's result.
    QVariant runScript(const QString &script);
    // Brings style sheets and scripts the page was written without: links
    // the sheets beside the page's own, starts the page's scripts, then runs
    // the set's. Nothing when the page already links the set's sheets, even
    // when one of its scripts could not start then: that was logged, and the
    // file would fail again.
    void addPageAssets(const EditorPageAssets &assets);

    bool event(QEvent *event) override;

private:
    // Runs the page skeleton's script elements (right in the head or body)
    // in their order, as the page would have run them while loading;
    // sources only from the addresses the views may read.
    void startPageScripts();
    // Runs a script file, its address resolved against the page's; only
    // from the addresses the views may read.
    void runScriptFile(const QUrl &address);
    bool hasStyleSheets(const EditorPageAssets &assets) const;

    QGraphicsItem *mOwner;
    bool mScriptsStarted = false;
};
