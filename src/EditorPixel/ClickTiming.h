#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <Qt>

class GraphicsItemEditor;
class QGraphicsItem;

// The scene's reading of the left clicks on the single selected object. A
// click on the object itself (not on one of its handles) that leaves it
// where it was and as it was announces that the selected object was clicked
// again (selection kind 4); a double click on it announces kind 5. A press
// that selects an object, a drag and a resize announce nothing. The item is
// not owned.
class ClickTiming
{
public:
    // Before the scene's own handling of the press: the selection as it was.
    void press(Qt::MouseButtons buttons, const QList<GraphicsItemEditor *> &selected);
    // After it: the item that took the press (a handle takes it from its object).
    void pressTakenBy(const QGraphicsItem *grabber);
    // After the scene's own handling of the release; true when it announced
    // kind 4.
    bool release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 const QList<GraphicsItemEditor *> &selected);
    // True when the double click was on the single selected object.
    bool doubleClick(Qt::MouseButton button, const QList<GraphicsItemEditor *> &selected);

    bool isPending() const { return mPending; }
    GraphicsItemEditor *item() const { return mItem; }

private:
    bool keptItsGeometry(const GraphicsItemEditor *item) const;

    bool mPending = false;
    GraphicsItemEditor *mItem = nullptr;
    QPointF mPosition;
    QRectF mRect;
    qreal mRotation = 0;
};
