/*
 * Stacks the rows under the form row; the call order sets their order.
 */
#include "SheetFormV2_InputCheckBoxMainWidget.h"

SheetFormV2_InputCheckBoxMainWidget::SheetFormV2_InputCheckBoxMainWidget(QWidget *parent)
    : SheetFormV2_BaseCheckMainWidget(parent)
{
    addLabelRows();
    addMandatoryRow();
    addMailLabelRow();
    addPhpNameRow();
    finishLayout();
}
