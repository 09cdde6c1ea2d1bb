/*
 * Sets a slider's value with its signals blocked, then restores the earlier blocking state.
 */
#include "Slider.h"

Slider::Slider(QWidget *parent) : QSlider(parent) {}

Slider::Slider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) {}

void Slider::setValueMuted(int value)
{
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
}
