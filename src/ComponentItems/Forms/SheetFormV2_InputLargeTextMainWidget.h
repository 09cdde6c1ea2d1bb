#pragma once

#include "ComponentItems/Forms/SheetFormV2InputMainWidget.h"

// The multi-line text input's main tab: its form, mandatory flag, character
// limit, placeholder, mail label and the field's name in the form's script.
class SheetFormV2_InputLargeTextMainWidget : public SheetFormV2InputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_InputLargeTextMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;
};
