#pragma once

#include "CheckBoxSwitch.h"

// The switch saying whether a value has one version per site language (on)
// or one for all languages (off). Its text names the "on" side.
class CheckBoxSwitchLangDependant : public CheckBoxSwitch
{
    Q_OBJECT
public:
    explicit CheckBoxSwitchLangDependant(QWidget *parent = nullptr);
};
