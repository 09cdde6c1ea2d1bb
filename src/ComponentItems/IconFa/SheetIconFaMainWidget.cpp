/*
 * Builds the tab that edits an icon and points its three controls at the icon's own properties.
 * The constructor makes and arranges the controls once and sends their change signals to one
 * shared handler. loadFromSelection() then hands them the addresses of the edited item's members,
 * so this sheet keeps no copy of the values.
 */
#include "SheetIconFaMainWidget.h"

#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ComponentItems/IconFa/DataItemIconFa.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/SvgImageRefButton.h"

#include <QLabel>
#include <QVBoxLayout>

SheetIconFaMainWidget::SheetIconFaMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mIconButton(new SvgImageRefButton(this))
    , mColorPicker(new ColorPicker(this, ColorPickerOptions(0)))
    , mSize(new ResponsiveTrVoIntWidget(this))
{
    QVBoxLayout *layout = contentLayout();
    mIconButton->setButtonSize(100);
    layout->addWidget(mIconButton);

    auto *color = new QVBoxLayout;
    color->setContentsMargins(0, 0, 0, 0);
    auto *colorLabel = new QLabel(tr("Icon main color"), this);
    colorLabel->setWordWrap(true);
    color->addWidget(colorLabel);
    mColorPicker->setFixedSize(60, 60);
    color->addWidget(mColorPicker);
    layout->addLayout(color);

    addSectionLabel(tr("Max size icon"));
    mSize->setFixedHeight(150);
    mSize->setDefaultValue(DataItemIconFa::DEFAULT_MAX_SIZE);
    // Both bounds come from the item's own constant, 5 and 1000, so the field accepts the range
    // the item's value is built with.
    mSize->setRange(DataItemIconFa::MAX_SIZE_RANGE.bottom(), DataItemIconFa::MAX_SIZE_RANGE.top());
    layout->addWidget(mSize);
    finishLayout();

    connect(mIconButton, &SvgImageRefButton::modified, this, &SheetIconFaMainWidget::onModifyElementWithHTML);
    connect(mColorPicker, &ColorPicker::modified, this, &SheetIconFaMainWidget::onModifyElementWithHTML);
    connect(mSize, &ResponsiveTrVoIntWidget::modified, this, &SheetIconFaMainWidget::onModifyElementWithHTML);
}

void SheetIconFaMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    auto *icon = dynamic_cast<DataItemIconFa *>(editedDataItem());
    // When the edited item is not an icon, the controls stay as they were.
    if (!icon)
        return;
    mIconButton->setSvgImageRef(&icon->icon());
    mColorPicker->bindWColor(&icon->mainColor());
    mSize->setResponsiveValue(&icon->maxSize());
}
