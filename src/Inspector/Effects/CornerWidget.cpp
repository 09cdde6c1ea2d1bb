/*
 * Shows the four radii of a corner property in a four-value editor and relays that editor's
 * modified() unchanged.
 */
#include "CornerWidget.h"

#include "Controls/FourValues/LineEditCorner.h"
#include "Properties/CornerProperty.h"

#include <QHBoxLayout>

CornerWidget::CornerWidget(QWidget *parent) : QWidget(parent), mEditor(new LineEditCorner(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mEditor);
    connect(mEditor, &LineEditFourValue::modified, this, &CornerWidget::modified);
}

void CornerWidget::bindProperty(CornerProperty *property)
{
    mProperty = property;
    mEditor->bindProperty(property);
    if (!property)
        return;
    FourValueEntries entries;
    // The entries pair a number with a colour; a radius has none, so a default WColorRGBA fills
    // the second place.
    for (int corner = 0; corner < 4; ++corner)
        entries[corner] = {property->radius(corner), WColorRGBA()};
    mEditor->setValues(entries);
}

void CornerWidget::onToggled(bool checked)
{
    if (mProperty)
        mProperty->setEnabled(checked);
    emit modified();
}
