#pragma once

#include <QWidget>

class ColorPicker;
class WColorRGBA;

// The fill chooser's page of a uniform colour: one colour picker.
class UniColorPage : public QWidget
{
    Q_OBJECT
public:
    // color: the colour edited (owned by the component).
    UniColorPage(QWidget *parent, WColorRGBA *color);

    ColorPicker *colorPicker() const { return mPicker; }

signals:
    void modified();

private:
    ColorPicker *mPicker;
};
