#pragma once

#include <QSpinBox>

// A spin box with a setter that emits nothing.
class SpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget *parent = nullptr);

    void setValueMuted(int value);
};
