/*
 * Assembles a multi-line text input's tab from the base's row builders and gives the input's
 * placeholder to the base for loading and storing. Both language slots do nothing when the edited
 * component is of another type.
 */
#include "SheetFormV2_InputLargeTextMainWidget.h"

#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"

SheetFormV2_InputLargeTextMainWidget::SheetFormV2_InputLargeTextMainWidget(QWidget *parent)
    : SheetFormV2InputMainWidget(parent)
{
    addMandatoryRow();
    addMaxCharsRow();
    addPlaceholderRow();
    addMailLabelRow();
    addPhpNameRow();
    finishLayout();
}

void SheetFormV2_InputLargeTextMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    loadInputControls();
    // The placeholder depends on the tab's language, so it is loaded apart from the bound
    // controls.
    onLoadMultilingualDatas();
}

void SheetFormV2_InputLargeTextMainWidget::onLoadMultilingualDatas()
{
    if (auto *input = dynamic_cast<DataItemFormV2_InputLargeText *>(editedDataItem()))
        loadPlaceholder(input->placeholder());
}

void SheetFormV2_InputLargeTextMainWidget::onModifyMultilingualDatas()
{
    if (auto *input = dynamic_cast<DataItemFormV2_InputLargeText *>(editedDataItem()))
        modifyPlaceholder(input->placeholder());
}
