#pragma once

#include <QWidget>

class CheckBox;
class ImagePicker;
class WebImageSource;

// The fill chooser's page of a picture: one picture chooser offering every
// display mode.
class ImagePage : public QWidget
{
    Q_OBJECT
public:
    // source: the picture edited, doubleDensity: its double-density flag
    // when offered (both owned by the component).
    ImagePage(QWidget *parent, WebImageSource *source, bool *doubleDensity = nullptr);

    ImagePicker *imagePicker() const { return mPicker; }
    // Null when the flag is not offered.
    CheckBox *doubleDensityBox() const { return mDoubleDensity; }

signals:
    void modified();

private:
    ImagePicker *mPicker;
    CheckBox *mDoubleDensity = nullptr;
};
