/*
 * Muting puts back the former blocking state, so a caller that had already blocked the signals
 * keeps them blocked.
 */
#include "CheckBox.h"

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) {}

CheckBox::CheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

void CheckBox::setCheckedMuted(bool checked)
{
    const bool wasBlocked = blockSignals(true);
    setChecked(checked);
    blockSignals(wasBlocked);
}
