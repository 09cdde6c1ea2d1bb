#pragma once

#include "ComponentItems/Forms/SheetFormV2_BaseCheckMainWidget.h"

// The main tab of the check box and the switch: form, visible label,
// mandatory flag, mail label and the field's name in the form's script.
class SheetFormV2_InputCheckBoxMainWidget : public SheetFormV2_BaseCheckMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_InputCheckBoxMainWidget(QWidget *parent = nullptr);
};
