#include "PropertyGalleryEntryWidget.h"

#include "PropertyGalleryEntryContentWidget.h"

PropertyGalleryEntryWidget::PropertyGalleryEntryWidget(QWidget *parent)
    : QScrollArea(parent), mContent(new PropertyGalleryEntryContentWidget(this))
{
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(mContent);
}
