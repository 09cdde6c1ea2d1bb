#pragma once

#include "ComponentItems/Forms/Classic/SheetFormInputMainWidget.h"

// The main tab of a classic check box: its name, label, mandatory flag and label style.
class SheetFormCheckboxMainWidget : public SheetFormInputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormCheckboxMainWidget(QWidget *parent = nullptr);
};
