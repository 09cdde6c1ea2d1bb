#include "SpinBox.h"

SpinBox::SpinBox(QWidget *parent) : QSpinBox(parent) {}

void SpinBox::setValueMuted(int value)
{
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
}
