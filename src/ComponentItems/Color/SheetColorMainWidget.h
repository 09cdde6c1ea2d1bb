#pragma once

#include "Inspector/SheetWidget.h"

class BlurGroupBox;
class BorderGroupBox;
class CornerGroupBox;
class DataItemColor;
class FillingWidget;
class FilterGraphicGroupBox;
class OpacityGroupBox;
class ParallaxBox;
class ShadowGroupBox;

// The fill and box effects of a colour zone, also the background tab of a
// smart text (plain colour or gradient, shadow, border and corners only).
// Each edit is one undoable property change.
class SheetColorMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetColorMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    FillingWidget *fillingWidget() const { return mFilling; }
    BorderGroupBox *borderBox() const { return mBorder; }
    BlurGroupBox *blurBox() const { return mBlur; }
    CornerGroupBox *cornerBox() const { return mCorner; }
    ShadowGroupBox *shadowBox() const { return mShadow; }
    OpacityGroupBox *opacityBox() const { return mOpacity; }
    FilterGraphicGroupBox *filterBox() const { return mFilters; }
    ParallaxBox *parallaxBox() const { return mParallax; }

public slots:
    // The parallax box follows the fill (a picture only), then the change
    // is recorded.
    void onModifyFillCaracteristics();

private:
    void showParallaxFor(const DataItemColor *zone);

    FillingWidget *mFilling;
    BorderGroupBox *mBorder;
    BlurGroupBox *mBlur;
    CornerGroupBox *mCorner;
    ShadowGroupBox *mShadow;
    OpacityGroupBox *mOpacity;
    FilterGraphicGroupBox *mFilters;
    ParallaxBox *mParallax;
};
