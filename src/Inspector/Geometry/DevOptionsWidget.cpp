/*
 * Puts a line edit below a description and passes its modified() on as the content's.
 */
#include "DevOptionsWidget.h"

#include "LineEdit.h"

#include <QLayout>

DevOptionsWidget::DevOptionsWidget(QWidget *parent) : OptionBoxContent(parent)
{
    addDescription(tr("Dev option description"));
    mLineEdit = new LineEdit(this);
    // Added after the description, as the layout order is the order on screen.
    layout()->addWidget(mLineEdit);
    connect(mLineEdit, &LineEdit::modified, this, &OptionBoxContent::modified);
}
