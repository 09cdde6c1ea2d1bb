#pragma once

#include <QGraphicsRectItem>

// A short notice drawn over the scene, the same size at every zoom.
class FlashInfoItem : public QGraphicsRectItem
{
public:
    explicit FlashInfoItem(const QString &text);

    QString text() const { return mText; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString mText;
};
