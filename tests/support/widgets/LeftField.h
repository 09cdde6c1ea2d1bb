#pragma once

#include "TestDeadlines.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// Leaves the field as the user does: the field takes the focus, then Tab
// moves it on; the field sees the focus go and tells so itself
// (editingFinished of a line edit or a spin box). Its window is made the
// active one first, since a widget of an inactive window gets no focus
// event (on the offscreen platform too). False when the window was not
// activated or the focus did not come or go, each within the suite's wait.
inline bool leaveFieldByTab(QWidget *field)
{
    QWidget *window = field->window();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window, TEST_WAIT_MS))
        return false;
    field->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }, TEST_WAIT_MS))
        return false;
    QTest::keyClick(field, Qt::Key_Tab);
    return QTest::qWaitFor([field] { return !field->hasFocus(); }, TEST_WAIT_MS);
}
