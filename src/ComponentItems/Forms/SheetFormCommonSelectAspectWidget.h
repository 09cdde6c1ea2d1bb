#pragma once

#include "ComponentItems/Forms/SheetFormCommonLineEditAspectWidget.h"

// The tab shown with the drop-down lists that edits the text look their
// form gives all of them (16 pixels unless set).
class SheetFormCommonSelectAspectWidget : public SheetFormCommonLineEditAspectWidget
{
    Q_OBJECT
public:
    explicit SheetFormCommonSelectAspectWidget(QWidget *parent = nullptr);

protected:
    CommonForm_LineEdit_StyleDatas &editedStyle(DataItemForm *form) const override;
};
