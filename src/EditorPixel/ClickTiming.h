#pragma once

#include <QElapsedTimer>
#include <QList>
#include <Qt>

class GraphicsItemEditor;

// The scene's timing of a left click on the single selected object: a quick
// click only ends the pending click; a double click on that object announces
// it (selection kind 5). The item is not owned.
class ClickTiming
{
public:
    void press(Qt::MouseButtons buttons, const QList<GraphicsItemEditor *> &selected);
    void release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 const QList<GraphicsItemEditor *> &selected);
    // True when the double click was on the single selected object.
    bool doubleClick(Qt::MouseButton button, const QList<GraphicsItemEditor *> &selected);

    bool isPending() const { return mPending; }
    GraphicsItemEditor *item() const { return mItem; }

private:
    QElapsedTimer mTimer;
    bool mPending = false;
    GraphicsItemEditor *mItem = nullptr;
};
