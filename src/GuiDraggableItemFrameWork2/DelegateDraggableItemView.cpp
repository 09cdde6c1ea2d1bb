/*
 * Supplies the defaults a concrete delegate may override, and the icons and style sheets shared by
 * the view's buttons. Painting and button placement are left to subclasses.
 */
#include "DelegateDraggableItemView.h"

#include <QAbstractButton>

DelegateDraggableItemView::DelegateDraggableItemView(QObject *parent) : QObject(parent) {}

QString DelegateDraggableItemView::newItemData() const
{
    return QString();
}

// The viewport gives each new item this fixed size, and starts the items one such height below the
// origin, leaving a row for the "Add element" button.
QSize DelegateDraggableItemView::itemSize() const
{
    return QSize(300, 50);
}

QPoint DelegateDraggableItemView::itemOrigin() const
{
    return QPoint(5, 0);
}

// Leaves the map empty, so Qt::UserRole reads as false and the items take no children unless a
// subclass fills it in.
void DelegateDraggableItemView::loadItemProperties(const QString &, QMap<int, QVariant> *) const {}

QPixmap DelegateDraggableItemView::buttonPixmap(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::AddElement:
        return QPixmap(QStringLiteral(":/GalleryEdition/add_element.png"));
    case ButtonKind::AddChild:
        return QPixmap(QStringLiteral(":/CentralizedComponents/add.png"));
    // Remove shares the final return, which gives the function a result on every path.
    case ButtonKind::Remove:
        break;
    }
    return QPixmap(QStringLiteral(":/CentralizedComponents/remove.png"));
}

void DelegateDraggableItemView::applyButtonStyle(QAbstractButton *button, ButtonKind kind)
{
    // This button has a background at rest; the item buttons stay transparent until hovered.
    if (kind == ButtonKind::AddElement) {
        button->setStyleSheet(QStringLiteral(
            "QToolButton {             border: 1px solid rgba(0,0,0,0);    border-radius: 6px;    "
            "background-color: #f6f7fa;    text-align:left;    }     QToolButton:hover  {    border: 1px "
            "solid #8f8f91;    background-color: #f6f7fa;    }    QToolButton:pressed {    "
            "background-color: #dadbde;    }    "));
        return;
    }
    button->setStyleSheet(QStringLiteral(
        "QToolButton {             border: 1px solid rgba(0,0,0,0);    border-radius: 4px;    "
        "background-color: rgba(0,0,0,0);    text-align:left;} QToolButton:hover  {border: 1px solid "
        "#8f8f91;    background-color: #f6f7fa;}QToolButton:pressed {    background-color: #dadbde;}"));
}
