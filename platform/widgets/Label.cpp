#include "Label.h"

#include <QMouseEvent>

Label::Label(QWidget *parent) : QLabel(parent) {}

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void Label::mousePressEvent(QMouseEvent *event)
{
    mPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button over the label.
    const bool click = mPressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    mPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
