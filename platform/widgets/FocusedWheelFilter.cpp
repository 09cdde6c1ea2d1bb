/*
 * Filters events for the whole application and acts on two types. Polish, sent before a widget is
 * first shown, is used to stop the wheel from giving focus; Wheel is then withheld from value
 * controls that lack the focus and are outside a tool bar.
 */
#include "FocusedWheelFilter.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QToolBar>

void FocusedWheelFilter::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    // The filter is a child of the application, which lets this search find it and deletes it at
    // the end.
    if (!application || application->findChild<FocusedWheelFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new FocusedWheelFilter(application));
}

bool FocusedWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the application passes here, so the cheap type test comes first.
    if (event->type() != QEvent::Polish && event->type() != QEvent::Wheel)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isValueControl(widget))
        return false;
    if (event->type() == QEvent::Polish) {
        // The wheel would give the focus before anyone sees the event.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (widget->hasFocus() || liesInToolBar(widget))
        return false;
    // Ignored and taken: the application hands the wheel on to the parent.
    event->ignore();
    return true;
}

bool FocusedWheelFilter::isValueControl(const QWidget *widget)
{
    // QScrollBar derives from QAbstractSlider and must be excluded, or scroll bars would lose the
    // wheel.
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           (qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget));
}

bool FocusedWheelFilter::liesInToolBar(const QWidget *widget)
{
    // Climbs all ancestors, since a control may sit in a container within the bar.
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QToolBar *>(parent))
            return true;
    return false;
}
