/*
 * Edits the look of the search field's text through one font control. The control is created once,
 * then pointed at the style of each selected field, and its changes go to the sheet's common
 * handler.
 */
#include "SheetSearchEditMainWidget.h"

#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Search/DataItemSearchEdit.h"

#include <QVBoxLayout>

SheetSearchEditMainWidget::SheetSearchEditMainWidget(QWidget *parent)
    : SheetWidget(parent), mFont(new TextFontPropertyWidget(this))
{
    mFont->setDisplayOptions(TextFontPropertyWidget::ShowItalic | TextFontPropertyWidget::ShowColor);
    contentLayout()->addWidget(mFont);
    finishLayout();
    connect(mFont, &TextFontPropertyWidget::modified, this, &SheetSearchEditMainWidget::onModifyElement,
            Qt::UniqueConnection);
}

void SheetSearchEditMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    auto *field = dynamic_cast<DataItemSearchEdit *>(editedDataItem());
    // Another kind of item leaves the control's bindings unchanged.
    if (!field)
        return;
    SearchEditStyleDatas &style = field->style();
    mFont->setProperty(&style.textStyle());
    mFont->setResponsiveFontSize(&style.fontSize());
    // The generated CSS falls back on the same constant, so the panel and the page agree on 13.
    mFont->setResponsiveFontSizeDefault(SearchEditStyleDatas::DEFAULT_FONT_SIZE);
    mFont->setColor(&style.textColor());
}
