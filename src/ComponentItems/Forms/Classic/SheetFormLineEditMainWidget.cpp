/*
 * Stacks the mandatory, e-mail, limit and placeholder rows under the base's name row.
 */
#include "SheetFormLineEditMainWidget.h"

SheetFormLineEditMainWidget::SheetFormLineEditMainWidget(QWidget *parent) : SheetFormInputMainWidget(parent)
{
    addMandatoryRow();
    addEmailRow();
    addMaxCharsRow();
    addPlaceholderRow();
    finishLayout();
}
