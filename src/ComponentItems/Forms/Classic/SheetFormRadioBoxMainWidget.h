#pragma once

#include "ComponentItems/Forms/Classic/SheetFormInputMainWidget.h"

// The main tab of a classic radio button: its name, label, mandatory flag and label style.
class SheetFormRadioBoxMainWidget : public SheetFormInputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormRadioBoxMainWidget(QWidget *parent = nullptr);
};
