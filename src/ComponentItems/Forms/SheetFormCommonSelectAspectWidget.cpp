/*
 * Reuses the whole line edit tab for another style record: only the record handed to the base
 * binding and the font size assumed when none is set differ.
 */
#include "SheetFormCommonSelectAspectWidget.h"

#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"

namespace {
const int DEFAULT_FONT_SIZE = 16;
}

SheetFormCommonSelectAspectWidget::SheetFormCommonSelectAspectWidget(QWidget *parent)
    : SheetFormCommonLineEditAspectWidget(parent)
{
    fontControl()->setResponsiveFontSizeDefault(DEFAULT_FONT_SIZE);
}

CommonForm_LineEdit_StyleDatas &SheetFormCommonSelectAspectWidget::editedStyle(DataItemForm *form) const
{
    return form->inputStyles().selectStyle();
}
