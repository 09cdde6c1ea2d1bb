#pragma once

#include "Inspector/SheetWidget.h"

class ColorPicker;
class ResponsiveTrVoIntWidget;
class SvgImageRefButton;

// The icon's main tab: the icon (a click picks another in the icon
// chooser), its colour and its largest size per screen. Each change is one
// undoable property change that renders the icon again.
class SheetIconFaMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetIconFaMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    SvgImageRefButton *iconButton() const { return mIconButton; }
    ColorPicker *colorPicker() const { return mColorPicker; }
    ResponsiveTrVoIntWidget *sizeControl() const { return mSize; }

private:
    SvgImageRefButton *mIconButton;
    ColorPicker *mColorPicker;
    ResponsiveTrVoIntWidget *mSize;
};
