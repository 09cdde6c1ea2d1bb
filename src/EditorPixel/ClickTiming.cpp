#include "ClickTiming.h"

#include "EditorPixel/GuiEditorSignalConnector.h"

#include <QGuiApplication>
#include <QStyleHints>

void ClickTiming::press(Qt::MouseButtons buttons, const QList<GraphicsItemEditor *> &selected)
{
    mPending = false;
    mItem = nullptr;
    if ((buttons & Qt::LeftButton) && selected.size() == 1) {
        mItem = selected.first();
        mPending = true;
        mTimer.start();
    }
}

void ClickTiming::release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          const QList<GraphicsItemEditor *> &selected)
{
    if (button != Qt::LeftButton || (modifiers & Qt::ShiftModifier) || !mPending)
        return;
    mPending = false;
    const int quick = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2;
    if (mTimer.isValid() && mTimer.elapsed() < quick) {
        mTimer.invalidate();
        if (selected.size() == 1 && selected.first() == mItem)
            mItem = nullptr;
    }
}

bool ClickTiming::doubleClick(Qt::MouseButton button, const QList<GraphicsItemEditor *> &selected)
{
    if (button != Qt::LeftButton || selected.size() != 1)
        return false;
    mPending = false;
    SelectionChangeObject change;
    change.kind = SelectionChangeObject::KIND_DOUBLE_CLICK;
    change.item = selected.first();
    emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(change);
    return true;
}
