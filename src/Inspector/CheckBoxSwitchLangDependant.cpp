#include "CheckBoxSwitchLangDependant.h"

CheckBoxSwitchLangDependant::CheckBoxSwitchLangDependant(QWidget *parent) : CheckBoxSwitch(parent)
{
    // One text for both states: it says what turning the switch on does, so
    // that a text naming the current state is never read as the action.
    setText(tr("Lang dependant"));
}
