/*
 * Puts the picture's settings column in an area that scrolls only vertically, and computes its
 * width hints so that the content fits beside the scroll bar.
 */
#include "PropertyGalleryEntryWidget.h"

#include "PropertyGalleryEntryContentWidget.h"

#include <QScrollBar>

PropertyGalleryEntryWidget::PropertyGalleryEntryWidget(QWidget *parent)
    : QScrollArea(parent), mContent(new PropertyGalleryEntryContentWidget(this))
{
    setWidgetResizable(true);
    // With the bar always present, the width left for the content does not jump as its height
    // changes.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(mContent);
}

QSize PropertyGalleryEntryWidget::sizeHint() const
{
    return QSize(widthFor(mContent->sizeHint().width()), QScrollArea::sizeHint().height());
}

QSize PropertyGalleryEntryWidget::minimumSizeHint() const
{
    return QSize(widthFor(mContent->minimumSizeHint().width()), QScrollArea::minimumSizeHint().height());
}

int PropertyGalleryEntryWidget::widthFor(int contentWidth) const
{
    // Content 300 wide with a bar of 16 and a frame of 1 needs 300 + 16 + 2 = 318.
    return contentWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}
