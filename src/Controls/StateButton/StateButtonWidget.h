#pragma once

#include <QWidget>

class CheckBox;
class ColorPicker;
class ImagePicker;
class QComboBox;
class ResponsiveTrVoIntWidget;
class StackedWidget;
class StateButtonProperty;
class SvgImageRefButton;

// The inspector's editor of one visual state of a button or a menu bar: the
// background with the "linked" check box, the two border colours and the
// gradient colour, the text colour, and optionally the underline and the
// picture shown before the label. Every control writes straight into the
// bound state, which belongs to the edited component, and every change is
// announced by modified(). While "linked" is ticked, the border and gradient
// colours follow the background for the bound rendering type.
class StateButtonWidget : public QWidget
{
    Q_OBJECT
public:
    enum Flag {
        COLOURS_ONLY = 0,
        PICTO_SECTION = 1, // the picture kind, the picture and its sizes
        UNDERLINE_ROW = 2  // the "Underlined" check box
    };

    StateButtonWidget(QWidget *parent, int flags);

    // Binds the controls to the state and reads the rendering type from the
    // holder's member on every automatic colour change; neither is owned.
    void setState(int *renderingType, StateButtonProperty *state);
    // Shows the picture page of the state's picture kind and selects the kind.
    void refreshPictoType();
    // True: the per-screen picture size in pixels; false: the size in percent
    // of the height, for project pictures only.
    void setResponsivePictoSize(bool responsive);
    void setGradientEnabled(bool enabled);

    ColorPicker *backgroundPicker() const { return mBackground; }
    CheckBox *linkedCheckBox() const { return mLinked; }
    ColorPicker *borderPicker() const { return mBorder; }
    ColorPicker *secondaryBorderPicker() const { return mSecondaryBorder; }
    ColorPicker *gradientPicker() const { return mGradient; }
    ColorPicker *textColorPicker() const { return mTextColor; }
    // Null without the underline row.
    CheckBox *underlineCheckBox() const { return mUnderlined; }
    // Null without the picture section.
    QComboBox *pictoTypeCombo() const { return mPictoType; }
    StackedWidget *pictoPages() const { return mPictoPages; }
    ImagePicker *imagePicker() const { return mImagePicker; }
    SvgImageRefButton *svgButton() const { return mSvgButton; }
    ResponsiveTrVoIntWidget *pictoSizeControl() const { return mPictoSizeResp; }
    QComboBox *pictoPercentCombo() const { return mPictoPercent; }

signals:
    void modified();

public slots:
    // Follows a new background or rendering type while linked.
    void onMainColorChange();
    void onToggledDependColorBg(bool linked);
    // The border and gradient colours derived from the background.
    void applyAutoColors();
    // A border or gradient colour chosen by hand unlinks the state, unless
    // it is exactly the derived one.
    void onSecondaryColorChange();
    // Switches the state on or off.
    void onToggled(bool enabled);
    void onImageModify();
    void onSvgModify();
    void onTypeIconImageModify();

private:
    void buildColorGrid();
    void buildTextGrid(int flags);
    void buildPictoSection();

    ColorPicker *mBackground;
    CheckBox *mLinked;
    ColorPicker *mBorder;
    ColorPicker *mSecondaryBorder;
    ColorPicker *mGradient;
    ColorPicker *mTextColor;
    CheckBox *mUnderlined = nullptr;
    QComboBox *mPictoType = nullptr;
    StackedWidget *mPictoPages = nullptr;
    ImagePicker *mImagePicker = nullptr;
    SvgImageRefButton *mSvgButton = nullptr;
    ResponsiveTrVoIntWidget *mPictoSizeResp = nullptr;
    QComboBox *mPictoPercent = nullptr;
    int *mRenderingType = nullptr;
    StateButtonProperty *mState = nullptr;
};
