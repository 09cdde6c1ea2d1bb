/*
 * Hands its XML over in two ways: a click emits it as a signal, while a press followed by a long
 * enough move starts a drag with it as mime data.
 */
#include "ButtonDragItem2.h"

#include "DragDrop/MimeTypes.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

ButtonDragItem2::ButtonDragItem2(QWidget *parent) : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &ButtonDragItem2::onClick);
}

void ButtonDragItem2::onClick()
{
    emit clickXmlComponent(mXml);
}

void ButtonDragItem2::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        mPressPosition = event->pos();
}

void ButtonDragItem2::mouseMoveEvent(QMouseEvent *event)
{
    // Short moves stay with the base class, so a slightly shaky click still counts as a click.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - mPressPosition).manhattanLength() < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    auto *mime = new QMimeData;
    mime->setData(MimeTypes::draggableItems(), mXml.toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
    // The drag swallows the mouse release, so the button would otherwise stay drawn as pressed.
    setDown(false);
    emit dragFinished();
}
