/*
 * Stacks the mandatory, limit and placeholder rows under the base's name row.
 */
#include "SheetFormLargeTextEditMainWidget.h"

SheetFormLargeTextEditMainWidget::SheetFormLargeTextEditMainWidget(QWidget *parent)
    : SheetFormInputMainWidget(parent)
{
    addMandatoryRow();
    addMaxCharsRow();
    addPlaceholderRow();
    finishLayout();
}
