#pragma once

#include <QWidget>

class ColorPicker;
class GalleryGraphicProperties;
class QComboBox;
class SmtButtonTrVo;
class SmtDeportedBlockTextStyles;
class SmtParagraphStyleWrapper;

// The caption part of the picture editors: the button that edits the
// current picture's caption, and the colour and position of the caption
// banner of the whole component (a gallery or a slideshow), written straight
// into the component's working copy. The caption texts share the
// component's text styles.
class SlideshowDesignPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    // Nothing is owned: the banner design and the shared styles belong to
    // the working copy.
    SlideshowDesignPropertyWidget(QWidget *parent, GalleryGraphicProperties *design,
                                  SmtDeportedBlockTextStyles *blockStyles,
                                  SmtParagraphStyleWrapper *paragraphStyle);

    SmtButtonTrVo *textButton() const { return mTextButton; }
    ColorPicker *colorPicker() const { return mColorPicker; }
    QComboBox *positionCombo() const { return mPosition; }
    SmtDeportedBlockTextStyles *blockStyles() const { return mBlockStyles; }
    SmtParagraphStyleWrapper *paragraphStyle() const { return mParagraphStyle; }

signals:
    void modified();

public slots:
    void onChangePosition();

private:
    SmtButtonTrVo *mTextButton;
    GalleryGraphicProperties *mDesign;
    SmtDeportedBlockTextStyles *mBlockStyles;
    SmtParagraphStyleWrapper *mParagraphStyle;
    QComboBox *mPosition;
    ColorPicker *mColorPicker;
};
