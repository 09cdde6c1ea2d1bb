/*
 * Stacks the label, mandatory and text property rows under the base's name row.
 */
#include "SheetFormRadioBoxMainWidget.h"

SheetFormRadioBoxMainWidget::SheetFormRadioBoxMainWidget(QWidget *parent) : SheetFormInputMainWidget(parent)
{
    addLabelRow();
    addMandatoryRow();
    addTextPropertiesRow();
    finishLayout();
}
