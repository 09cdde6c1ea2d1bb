#pragma once

#include <QObject>

class QWidget;

// Leaves the mouse wheel to scrolling. Over a combo box, a spin box or a
// slider of a form that scrolls (inside a scroll area) or of a dialog, the
// wheel changes the value only once the control has the focus (given by a
// click or the keyboard, never by the wheel itself); until then the wheel
// goes on to the control's parents, so the form scrolls under the pointer
// and no value changes while the user scrolls. Elsewhere (a tool bar) the
// controls keep taking the wheel.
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
    static bool liesInScrollingFormOrDialog(const QWidget *widget);
};
