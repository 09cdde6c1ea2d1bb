/*
 * Draws a banner picture: each resize prepares the scaled pixmap, and painting only places it.
 */
#include "ScrollAreaResultsTranslationMessage.h"

#include <QPainter>
#include <QResizeEvent>

ScrollAreaResultsTranslationMessage::ScrollAreaResultsTranslationMessage(QWidget *parent) : QWidget(parent) {}

void ScrollAreaResultsTranslationMessage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width decides about the cap: a 1500 x 600 widget gives 1200 x 480, then 800 x 480.
    QSize display = event->size() * 0.8;
    if (display.width() > 800)
        display = display.boundedTo(QSize(800, 800));
    // Loaded at twice the shown size, so that it stays sharp on dense screens.
    mPicture = QPixmap(QStringLiteral(":/translation_tools/banner_presentation.jpg"))
                   .scaled(display * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Example: for 800 x 480, a 2:1 picture is kept as 1600 x 800 pixels and shown at 800 x 400.
    mDisplaySize = mPicture.size().scaled(display, Qt::KeepAspectRatio);
}

void ScrollAreaResultsTranslationMessage::paintEvent(QPaintEvent *)
{
    if (mPicture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target(QPoint((width() - mDisplaySize.width()) / 2, 0), mDisplaySize);
    painter.drawPixmap(target, mPicture);
}
