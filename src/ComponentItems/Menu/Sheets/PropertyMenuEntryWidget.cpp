/*
 * Sets the entry form in a margin-free column whose stretch takes the spare height below it.
 */
#include "PropertyMenuEntryWidget.h"

#include "ComponentItems/Menu/Sheets/PropertyMenuEntryWidgetContentWidget.h"

#include <QVBoxLayout>

PropertyMenuEntryWidget::PropertyMenuEntryWidget(QWidget *parent)
    : QWidget(parent), mForm(new PropertyMenuEntryWidgetContentWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mForm);
    layout->addStretch();
}
