#include "DraggableButton.h"

#include "MainToolBarAndMenu/QuorMainToolbar.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

DraggableButton::DraggableButton(QWidget *parent, int buttonKind) : Button(parent), mButtonKind(buttonKind)
{
    connect(this, &QPushButton::clicked, this, &DraggableButton::onClicked);
}

void DraggableButton::setDragData(const QString &mimeType, const QByteArray &data)
{
    mMimeType = mimeType;
    mData = data;
}

void DraggableButton::mousePressEvent(QMouseEvent *event)
{
    mPressPos = event->pos();
    Button::mousePressEvent(event);
}

void DraggableButton::mouseMoveEvent(QMouseEvent *event)
{
    const bool dragging = (event->buttons() & Qt::LeftButton) &&
                          (event->pos() - mPressPos).manhattanLength() >= QApplication::startDragDistance();
    if (!dragging || mData.isEmpty()) {
        Button::mouseMoveEvent(event);
        return;
    }
    setDown(false);
    auto *mime = new QMimeData();
    mime->setData(mMimeType, mData);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(icon().pixmap(iconSize()));
    drag->exec(Qt::CopyAction);
}

void DraggableButton::onClicked()
{
    if (!mData.isEmpty())
        QuorMainToolbar::addNewComponentThroughClick(mData);
}
