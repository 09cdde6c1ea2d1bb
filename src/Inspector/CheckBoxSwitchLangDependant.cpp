#include "CheckBoxSwitchLangDependant.h"

CheckBoxSwitchLangDependant::CheckBoxSwitchLangDependant(QWidget *parent) : CheckBoxSwitch(parent)
{
    setText(tr("Lang dependant"), tr("Same with all languages"));
}
