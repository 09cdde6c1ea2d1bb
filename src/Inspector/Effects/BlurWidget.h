#pragma once

#include <QWidget>

class BlurProperty;
class Slider;
class SpinBox;

// Edits the blur radius of a component, in pixels.
class BlurWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BlurWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none).
    void bindProperty(BlurProperty *property);
    Slider *slider() const { return mSlider; }
    SpinBox *spinBox() const { return mSpinBox; }

signals:
    void modified();

public slots:
    void onToggled(bool checked);
    void onValueChange(int value);

private:
    BlurProperty *mProperty = nullptr;
    Slider *mSlider;
    SpinBox *mSpinBox;
};
