/*
 * Shows a copy of the sticky colour and width and reports edits through modified(), without
 * holding the record. The record changes only when store is called with it.
 */
#include "StickyMenuWidget.h"

#include "ComponentItems/Menu/StickyMenuProperties.h"
#include "Controls/Color/ColorPicker.h"
#include "Label.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

StickyMenuWidget::StickyMenuWidget(QWidget *parent)
    : QWidget(parent)
    , mColor(new ColorPicker(this, ColorPickerOptions(0)))
    , mLarge(new QCheckBox(tr("Large sticky menu"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *description = new Label(tr("Sticky option description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addWidget(new QLabel(tr("Bg menu color"), this));
    layout->addWidget(mColor);
    layout->addWidget(mLarge);
    connect(mColor, &ColorPicker::modified, this, &StickyMenuWidget::modified);
    connect(mLarge, &QCheckBox::toggled, this, &StickyMenuWidget::modified);
}

void StickyMenuWidget::setProperty(const StickyMenuProperties &property)
{
    mColor->setWColorMuted(property.backgroundColor());
    // QCheckBox emits toggled when setChecked changes its state, so without the blocker loading a
    // record would look like a user's edit.
    const QSignalBlocker blocker(mLarge);
    mLarge->setChecked(property.isLarge());
}

void StickyMenuWidget::store(StickyMenuProperties *property) const
{
    property->backgroundColor() = mColor->wcolor();
    property->setLarge(mLarge->isChecked());
}

void StickyMenuWidget::onToggled(bool on)
{
    // The state itself is not needed here: StickyMenuBox::onModify answers modified() by reading
    // its own header, then stores switch, colour and width together.
    Q_UNUSED(on)
    emit modified();
}
