/*
 * Remembers the single selected object and its geometry at the press and compares them at the
 * release, to tell a click from a drag or resize. The calls must come in the order press,
 * pressTakenBy, release, since each relies on the state the one before left. Announcements go out
 * through the shared signal connector.
 */
#include "ClickTiming.h"

#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/GuiEditorSignalConnector.h"

void ClickTiming::press(Qt::MouseButtons buttons, const QList<GraphicsItemEditor *> &selected)
{
    mPending = false;
    mItem = nullptr;
    if ((buttons & Qt::LeftButton) && selected.size() == 1) {
        mItem = selected.first();
        mPending = true;
        mPosition = mItem->pos();
        mRect = mItem->rect();
        mRotation = mItem->rotation();
    }
}

void ClickTiming::pressTakenBy(const QGraphicsItem *grabber)
{
    // Another grabber, or none, means the press was not on the object itself, so the click is
    // dropped.
    if (mPending && grabber != mItem) {
        mPending = false;
        mItem = nullptr;
    }
}

// release calls this last, once the remembered item is known to be the selected one.
bool ClickTiming::keptItsGeometry(const GraphicsItemEditor *item) const
{
    return item->pos() == mPosition && item->rect() == mRect && item->rotation() == mRotation;
}

bool ClickTiming::release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          const QList<GraphicsItemEditor *> &selected)
{
    if (button != Qt::LeftButton || !mPending)
        return false;
    // Reset before the checks, so a rejected release leaves nothing pending.
    mPending = false;
    GraphicsItemEditor *clicked = mItem;
    mItem = nullptr;
    // Shift and Control change the selection; a moved or resized object
    // was dragged, not clicked.
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) || selected.size() != 1 ||
        selected.first() != clicked || !keptItsGeometry(clicked))
        return false;
    SelectionChangeObject change;
    change.kind = SelectionChangeObject::KIND_REFRESH;
    change.item = clicked;
    emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(change);
    return true;
}

bool ClickTiming::doubleClick(Qt::MouseButton button, const QList<GraphicsItemEditor *> &selected)
{
    if (button != Qt::LeftButton || selected.size() != 1)
        return false;
    // Ends any pending click, so the release that follows a double click does not announce a
    // refresh as well.
    mPending = false;
    mItem = nullptr;
    SelectionChangeObject change;
    change.kind = SelectionChangeObject::KIND_DOUBLE_CLICK;
    change.item = selected.first();
    emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(change);
    return true;
}
