/*
 * A label row that holds one filter item, built from its type's definition and default value, and
 * emits that item when the row is pressed.
 */
#include "PopupFilterWidgetItem.h"

#include <QLabel>
#include <QVBoxLayout>

PopupFilterWidgetItem::PopupFilterWidgetItem(QWidget *parent, int type)
    : QWidget(parent), mItem(type, FilterGraphicsItem::definition(type).defaultValue)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(mItem.definition().label, this);
    label->setMargin(3);
    label->setStyleSheet(QStringLiteral("QLabel:hover{ background-color: blue;color:white; }"));
    layout->addWidget(label);
}

void PopupFilterWidgetItem::mousePressEvent(QMouseEvent *)
{
    // Reacts to the press of whichever button, without waiting for the release.
    emit filterSelected(mItem);
}
