#pragma once

#include <QObject>

class QWidget;

// Leaves the mouse wheel to scrolling. Over a combo box, a spin box or a
// slider, in any window of the application (the main window, a dialog, a
// tool window, a pop-up), the wheel changes the value only once the control
// has the focus (given by a click or the keyboard, never by the wheel
// itself); until then the wheel goes on to the control's parents, so a form
// scrolls under the pointer and no value changes while the user scrolls or
// merely turns the wheel over a window. The controls of a tool bar, which
// choose what is shown (zoom, screen, language) and never scroll, keep
// taking the wheel.
class FocusedWheelFilter : public QObject
{
    Q_OBJECT

public:
    // Installs one filter on the application object; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusedWheelFilter(QObject *parent) : QObject(parent) {}
    // A combo box, spin box or slider (a scroll bar is none).
    static bool isValueControl(const QWidget *widget);
    static bool liesInToolBar(const QWidget *widget);
};
