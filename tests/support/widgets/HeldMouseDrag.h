#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// Drags with the left button held inside one widget, as a hand does: press
// at from, move past the drag distance, then to to, release there. The
// moves are sent to the widget itself (QTest's moves only place the cursor).
inline void dragWithHeldButton(QWidget *area, const QPoint &from, const QPoint &to)
{
    const auto move = [area](const QPoint &position) {
        QMouseEvent event(QEvent::MouseMove, position, area->mapToGlobal(position), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    };
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    move(from + QPoint(QApplication::startDragDistance() + 1, 0));
    move(to);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
}
