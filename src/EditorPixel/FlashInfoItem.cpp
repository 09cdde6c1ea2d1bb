/*
 * Draws wrapped, centred white text on a translucent rounded box, inset by 15 on each side.
 * Ignoring view transformations makes the rectangle count in screen pixels, and the very high z
 * value keeps it above ordinary layers.
 */
#include "FlashInfoItem.h"

#include <QPainter>

FlashInfoItem::FlashInfoItem(const QString &text) : mText(text)
{
    setFlag(ItemIgnoresTransformations);
    setZValue(1000000);
}

void FlashInfoItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QColor background(Qt::black);
    background.setAlphaF(0.8);
    painter->setBrush(background);
    painter->setPen(QColor(Qt::white));
    painter->drawRoundedRect(rect(), 5, 5);
    painter->drawText(rect().adjusted(15, 15, -15, -15), Qt::AlignCenter | Qt::TextWordWrap, mText);
}
