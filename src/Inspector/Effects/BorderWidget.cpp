/*
 * Shows a border property in a four-value editor, loading the width and colour of each side on
 * binding. The editor's modified() is relayed unchanged.
 */
#include "BorderWidget.h"

#include "Controls/FourValues/LineEditBorder.h"
#include "Properties/BorderProperty.h"

#include <QHBoxLayout>

BorderWidget::BorderWidget(QWidget *parent) : QWidget(parent), mEditor(new LineEditBorder(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mEditor);
    connect(mEditor, &LineEditFourValue::modified, this, &BorderWidget::modified);
}

void BorderWidget::bindProperty(BorderProperty *property)
{
    mProperty = property;
    // Null is passed on as well, before the early return, so the editor is told of each binding
    // this widget gets.
    mEditor->bindProperty(property);
    if (!property)
        return;
    FourValueEntries entries;
    for (int side = 0; side < 4; ++side)
        entries[side] = {property->width(side), property->color(side)};
    mEditor->setValues(entries);
}

void BorderWidget::onToggled(bool checked)
{
    if (mProperty)
        mProperty->setEnabled(checked);
    emit modified();
}
