#pragma once

#include "Inspector/SheetWidget.h"

class BlurGroupBox;
class BorderGroupBox;
class CheckBox;
class CornerGroupBox;
class DataItemImage;
class FilterGraphicGroupBox;
class ImagePicker;
class ImagePositionWidget;
class OpacityGroupBox;
class QLineEdit;
class RollOverGroupBox;
class ShadowGroupBox;

// The first tab of an image component: the picture and its anchoring in the
// box, the double-density option, the title of the current language and the
// box effects. The controls write straight into the selected image; each
// change is one undoable property change, and those the editor's view shows
// (picture, anchoring, effects) render the image again.
class SheetImageMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetImageMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    ImagePicker *picker() const { return mPicker; }
    ImagePositionWidget *positionChooser() const { return mPosition; }
    CheckBox *doubleDensityBox() const { return mDoubleDensity; }
    QLineEdit *titleEdit() const { return mTitle; }
    RollOverGroupBox *rollOverBox() const { return mRollOver; }
    BorderGroupBox *borderBox() const { return mBorder; }
    CornerGroupBox *cornerBox() const { return mCorner; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;
    // A new picture or lock point: the change, then the wrap shapes that
    // may follow the picture's outline.
    void onModifyImage();
    void onRotationSelectedComponentChange(int rotation);

private:
    DataItemImage *mImage = nullptr;
    ImagePicker *mPicker;
    ImagePositionWidget *mPosition;
    CheckBox *mDoubleDensity;
    QLineEdit *mTitle;
    RollOverGroupBox *mRollOver;
    BorderGroupBox *mBorder;
    BlurGroupBox *mBlur;
    CornerGroupBox *mCorner;
    OpacityGroupBox *mOpacity;
    ShadowGroupBox *mShadow;
    FilterGraphicGroupBox *mFilters;
};
