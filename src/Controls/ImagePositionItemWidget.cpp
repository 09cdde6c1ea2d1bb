/*
 * Draws one dot and reports presses. The cell keeps its own hover state, but a press goes to the
 * owner, whose onCellClicked() calls setSelected() here and on the cell that was current before.
 */
#include "ImagePositionItemWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "ImagePositionWidget.h"

#include <QPainter>

ImagePositionItemWidget::ImagePositionItemWidget(ImagePositionWidget *owner) : QWidget(owner), mOwner(owner)
{
    setAttribute(Qt::WA_Hover);
}

void ImagePositionItemWidget::setSelected(bool selected)
{
    mSelected = selected;
    update();
}

void ImagePositionItemWidget::enterEvent(QEvent *)
{
    mHovered = true;
    update();
}

void ImagePositionItemWidget::leaveEvent(QEvent *)
{
    mHovered = false;
    update();
}

void ImagePositionItemWidget::mousePressEvent(QMouseEvent *)
{
    if (isEnabled())
        mOwner->onCellClicked(this);
}

void ImagePositionItemWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor color = EditorUiStyle::color(21);
    // Disabled is tested first, so a selected cell that is disabled looks like any other disabled
    // one.
    if (!isEnabled())
        color.setAlphaF(0.5);
    else if (mSelected || mHovered)
        color = EditorUiStyle::color(23);
    painter.setBrush(color);
    // The inset of 2 on each side turns a cell of 12 into a dot of 8.
    painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
}
