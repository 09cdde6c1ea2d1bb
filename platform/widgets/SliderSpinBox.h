#pragma once

#include <QWidget>

class Slider;
class SpinBox;

// A slider and a spin box showing one integer. Any change not made muted is
// written into the bound integer (sync) first, then announced by
// valueChanged(int) and modified().
class SliderSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget *parent = nullptr);

    // Emits nothing.
    void setRange(int minimum, int maximum);
    int minimum() const;
    int maximum() const;
    int value() const;
    void setValue(int value);
    void setValueMuted(int value);
    // Binds the box to an integer it does not own (null unbinds): shows it,
    // muted, and writes every later change into it.
    void sync(int *value);

    Slider *slider() const { return mSlider; }
    SpinBox *spinBox() const { return mSpinBox; }

signals:
    void valueChanged(int value);
    void modified();

private:
    void onControlChanged(int value);

    Slider *mSlider;
    SpinBox *mSpinBox;
    int *mBound = nullptr;
};
