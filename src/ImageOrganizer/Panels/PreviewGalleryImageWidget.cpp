/*
 * Hosts an uncropped image display that fills the widget, and asks layouts for a square shape up
 * to a height limit.
 */
#include "PreviewGalleryImageWidget.h"

#include "Controls/ImageDisplayWidget.h"

#include <QResizeEvent>

PreviewGalleryImageWidget::PreviewGalleryImageWidget(QWidget *parent)
    : QWidget(parent), mDisplay(new ImageDisplayWidget(this))
{
    setMinimumSize(50, 50);
    mDisplay->setNoCrop(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PreviewGalleryImageWidget::setImagePath(const QString &path)
{
    mDisplay->setImagePath(path);
}

int PreviewGalleryImageWidget::heightForWidth(int width) const
{
    // A width of 300 asks for a height of 300, a width of 600 for 400.
    return qMin(width, 400);
}

void PreviewGalleryImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The display is in no layout, so it must follow the size by hand.
    mDisplay->resize(event->size());
}
