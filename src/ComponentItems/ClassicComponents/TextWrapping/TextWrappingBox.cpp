/*
 * Turns the header's check box and the content's mode list into one wrapping mode, written into
 * the bound properties before modified() is emitted. Margin changes are only passed on, for the
 * listener to store. With nothing bound, the signals still go out.
 */
#include "TextWrappingBox.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingProperties.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingWidget.h"

#include <QComboBox>

TextWrappingBox::TextWrappingBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Text wrapping title box"), parent), mContent(new TextWrappingWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, this, &TextWrappingBox::onToggled);
    connect(mContent, &TextWrappingWidget::valueChanged, this, &TextWrappingBox::onValueChange);
    connect(mContent, &TextWrappingWidget::marginChanged, this, &TextWrappingBox::marginChanged);
}

int TextWrappingBox::currentMode() const
{
    // An empty list has no current data, which reads as 0.
    return mContent->modeList()->currentData().toInt();
}

void TextWrappingBox::onToggled(bool checked)
{
    if (mProperties)
        mProperties->setTypeWrap(checked ? currentMode() : TextWrappingProperties::WRAPPING_NONE);
    emit modified();
}

void TextWrappingBox::onValueChange()
{
    if (mProperties)
        mProperties->setTypeWrap(currentMode());
    emit modified();
}
