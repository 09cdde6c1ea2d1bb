#pragma once

#include <QGridLayout>

class ColorPicker;
class QLabel;
class WColorRGBA;

// The two colour choices of a menu's list look: a "Background" picker and a
// "Text properties" picker under their centred titles. A choice is written
// into the bound colour before modified() is emitted. The pickers and
// titles belong to the layout's widget.
class MenuColorGrid : public QGridLayout
{
    Q_OBJECT
public:
    explicit MenuColorGrid(QWidget *owner);

    // Both colours must outlive the binding.
    void bind(WColorRGBA *background, WColorRGBA *text);
    ColorPicker *backgroundPicker() const { return mBackground; }
    ColorPicker *textPicker() const { return mText; }
    QLabel *backgroundLabel() const { return mBackgroundLabel; }

signals:
    void modified();

private:
    void addPicker(int column, ColorPicker *picker, int side);

    QLabel *mBackgroundLabel;
    ColorPicker *mBackground;
    ColorPicker *mText;
};
