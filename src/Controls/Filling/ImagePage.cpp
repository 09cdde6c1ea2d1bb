#include "ImagePage.h"

#include "Controls/Image/Core/ImagePicker.h"
#include "Properties/ImageDisplayProperties.h"

#include <QVBoxLayout>

ImagePage::ImagePage(QWidget *parent, WebImageSource *source)
    : QWidget(parent)
    , mPicker(new ImagePicker(this, {ImageDisplayProperties::COVER, ImageDisplayProperties::CONTAIN,
                                     ImageDisplayProperties::CONSTANT, ImageDisplayProperties::STRETCH}))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mPicker->bindImage(source);
    layout->addWidget(mPicker);
    connect(mPicker, &ImagePicker::modified, this, &ImagePage::modified);
}
