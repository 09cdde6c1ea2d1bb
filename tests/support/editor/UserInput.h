#pragma once

#include "EditorPixel/View.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QtTest>

// The user's mouse on the page view of the editing window and keyboard, as
// the window system delivers them: mouse events on the view's viewport,
// keys to the widget that has the keyboard, the window's shortcuts first.
namespace UserInput {

inline View *pageView()
{
    return GuiObjectHandler::instance()->view();
}

// The view point of the item's centre, or of one of its handles.
inline QPoint centreOf(const QGraphicsItem *item)
{
    return pageView()->mapFromScene(item->sceneBoundingRect().center());
}

inline void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QWidget *viewport = pageView()->viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

inline void click(const QPoint &at)
{
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The second press comes again as a double click.
inline void doubleClick(const QPoint &at)
{
    click(at);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
}

inline void drag(const QPoint &from, const QPoint &by)
{
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        mouse(QEvent::MouseMove, from + by * step / 4, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// A click on an empty place of the page: the selection goes.
inline void clickBeside()
{
    click(QPoint(pageView()->viewport()->width() - 20, pageView()->viewport()->height() - 20));
}

inline void type(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

inline void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace UserInput
