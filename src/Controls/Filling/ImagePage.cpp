/*
 * Wraps an image picker bound to the component's picture and, when a flag is given, a check box
 * bound to that flag. A change in the picker or a click on the box is announced by modified().
 */
#include "ImagePage.h"

#include "CheckBox.h"
#include "ControlBinder.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Properties/ImageDisplayProperties.h"

#include <QCoreApplication>
#include <QVBoxLayout>

ImagePage::ImagePage(QWidget *parent, WebImageSource *source, bool *doubleDensity)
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
    // A null flag leaves the page without the box. The box announces clicked rather than toggled,
    // since setChecked() emits no clicked and a value loaded by code is thus not reported as an
    // edit.
    if (doubleDensity) {
        mDoubleDensity =
            new CheckBox(QCoreApplication::translate("WebImageBuildOptions", "hight Density Image"), this);
        layout->addWidget(mDoubleDensity);
        ControlBinder::bind(mDoubleDensity, doubleDensity);
        // clicked comes after toggled, through which the binding writes the value.
        connect(mDoubleDensity, &CheckBox::clicked, this, &ImagePage::modified);
    }
}
