#pragma once

#include <QWidget>

class SpinBox;
class Wheel;

// A wheel and a degree spin box kept in step, optionally bound to an integer
// that the caller owns.
class WheelSpinBox : public QWidget
{
    Q_OBJECT
public:
    explicit WheelSpinBox(QWidget *parent = nullptr);

    Wheel *wheel() const { return mWheel; }
    SpinBox *spinBox() const { return mSpinBox; }
    void setValueMuted(int angle);
    // Shows the bound integer's value; later changes are written into it.
    void bindValue(int *value);
    void setWheelSize(const QSize &size);

signals:
    void valueChanged(int value);
    void modified();

public slots:
    // Both parts and the bound integer take the angle brought into 0..359,
    // which is then announced.
    void setValue(int angle);
    void onValueChanged(int value);

private:
    Wheel *mWheel;
    SpinBox *mSpinBox;
    int *mBound = nullptr;
};
