#pragma once

#include <QSlider>

// A slider with a setter that emits nothing.
class Slider : public QSlider
{
    Q_OBJECT

public:
    explicit Slider(QWidget *parent = nullptr);
    explicit Slider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setValueMuted(int value);
};
