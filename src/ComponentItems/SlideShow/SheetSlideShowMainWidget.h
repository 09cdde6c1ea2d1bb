#pragma once

#include "Inspector/SheetWidget.h"

class CheckBox;
class ColorPicker;
class DataItemSlideShow;
class ImageDisplayModeWidget;
class QComboBox;

// The slideshow's main tab: the button that opens the picture editor, how
// the pictures fill the box, the background colour, auto play, the navigation
// bar and the delay between slides.
class SheetSlideShowMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetSlideShowMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;
    ImageDisplayModeWidget *displayMode() const { return mDisplayMode; }
    CheckBox *autoplayBox() const { return mAutoplay; }
    CheckBox *navbarBox() const { return mNavbar; }
    QComboBox *delayCombo() const { return mDelay; }

public slots:
    void onModifyGalleryDatas();
    void onEditImages();

private:
    DataItemSlideShow *slideshow() const;

    ImageDisplayModeWidget *mDisplayMode;
    ColorPicker *mBackground;
    CheckBox *mAutoplay;
    CheckBox *mNavbar;
    QComboBox *mDelay;
};
