#pragma once

#include <QGraphicsWebView>

// The web view that shows a component in the editor, inside the component's
// scene item. It never handles an event for the scene, so that the scene
// item keeps every mouse and keyboard action. Its pages keep web security on
// and reach only the installed data, the open project's files and read-only
// web addresses (EditorWebAccessManager).
class GraphicsWebView : public QGraphicsWebView
{
    Q_OBJECT
public:
    // The parent item is the owner; not owned.
    explicit GraphicsWebView(QGraphicsItem *parent);

    QGraphicsItem *owner() const { return mOwner; }
    // Base address of the editor's pages: the installed data folder.
    static QUrl pageBaseUrl();

    bool event(QEvent *event) override;

private:
    QGraphicsItem *mOwner;
};
