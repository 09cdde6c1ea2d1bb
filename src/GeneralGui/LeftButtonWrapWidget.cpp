/*
 * Paints a translucent square of fixed size behind a selected tool-bar button; setSelected stores
 * the state and requests the repaint.
 */
#include "LeftButtonWrapWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/LeftToolbar.h"

#include <QPainter>

namespace {

constexpr qreal SQUARE_SIDE = 50;

} // namespace

LeftButtonWrapWidget::LeftButtonWrapWidget(LeftToolbar *parent) : QWidget(parent) {}

void LeftButtonWrapWidget::setSelected(bool selected)
{
    mSelected = selected;
    update();
}

void LeftButtonWrapWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!mSelected)
        return;
    QColor mark = EditorUiStyle::color(2);
    mark.setAlphaF(0.2);
    QRectF square(0, 0, SQUARE_SIDE, SQUARE_SIDE);
    // In a widget 70 by 60 the square starts at (10, 5).
    square.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.fillRect(square, mark);
}
