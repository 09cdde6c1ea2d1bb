/*
 * Stacks the label, mandatory and text property rows under the base's name row.
 */
#include "SheetFormCheckboxMainWidget.h"

SheetFormCheckboxMainWidget::SheetFormCheckboxMainWidget(QWidget *parent) : SheetFormInputMainWidget(parent)
{
    addLabelRow();
    addMandatoryRow();
    addTextPropertiesRow();
    finishLayout();
}
