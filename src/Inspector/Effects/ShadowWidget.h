#pragma once

#include <QWidget>

class ColorPicker;
class ShadowProperty;
class SliderSpinBox;
class WheelSpinBox;

// Edits the colour, direction, distance and blur of a component's shadow.
class ShadowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShadowWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none).
    void bindProperty(ShadowProperty *property);
    ColorPicker *colorPicker() const { return mColorPicker; }
    WheelSpinBox *angleWheel() const { return mAngle; }
    SliderSpinBox *offsetBox() const { return mOffset; }
    SliderSpinBox *strengthBox() const { return mStrength; }

signals:
    void modified();

public slots:
    void onToggled(bool checked);

private:
    ShadowProperty *mProperty = nullptr;
    ColorPicker *mColorPicker;
    WheelSpinBox *mAngle;
    SliderSpinBox *mOffset;
    SliderSpinBox *mStrength;
};
