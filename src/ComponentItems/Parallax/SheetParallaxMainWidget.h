#pragma once

#include "Inspector/SheetWidget.h"

class ImagePicker;
class ParallaxV2Widget;

// The parallax zone's main tab: its picture, then its speed, vertical
// offset (from the second version of the zone on) and picture scale. Zones
// of the first version show the deprecation banner.
class SheetParallaxMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetParallaxMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    ImagePicker *imagePicker() const { return mImagePicker; }
    ParallaxV2Widget *parallaxControl() const { return mParallax; }

private:
    ImagePicker *mImagePicker;
    ParallaxV2Widget *mParallax;
};
