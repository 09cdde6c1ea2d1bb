#pragma once

#include <QWidget>

class ImagePicker;
class WebImageSource;

// The fill chooser's page of a picture: one picture chooser offering every
// display mode.
class ImagePage : public QWidget
{
    Q_OBJECT
public:
    // source: the picture edited (owned by the component).
    ImagePage(QWidget *parent, WebImageSource *source);

    ImagePicker *imagePicker() const { return mPicker; }

signals:
    void modified();

private:
    ImagePicker *mPicker;
};
