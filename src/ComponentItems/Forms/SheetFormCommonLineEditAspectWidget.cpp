/*
 * Binds one font control to a text style held by the form of the selected input. Each load looks
 * up the form, shows whether there is one, and calls bindStyle(), which asks editedStyle() for the
 * record to edit. Derived tabs change what is edited by overriding these two; both are called on
 * load, not in the constructor, where an override would not yet take effect.
 */
#include "SheetFormCommonLineEditAspectWidget.h"

#include "ColorUtils.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "DrawUtils.h"
#include "Label.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// Family, weight, size, italic and colour; no alignment.
const int FONT_DISPLAY_OPTIONS = TextFontPropertyWidget::ShowItalic | TextFontPropertyWidget::ShowColor;
const int INFO_COLOR = 2;

} // namespace

SheetFormCommonLineEditAspectWidget::SheetFormCommonLineEditAspectWidget(QWidget *parent)
    : SheetWidget(parent), mInfo(new Label(this)), mFont(new TextFontPropertyWidget(this))
{
    mInfo->setAlignment(Qt::AlignCenter);
    mInfo->setWordWrap(true);
    DrawUtils::setWidgetColorText(mInfo, ColorUtils::bootstrapColorText(INFO_COLOR));
    contentLayout()->addWidget(mInfo);
    mFont->setDisplayOptions(FONT_DISPLAY_OPTIONS);
    contentLayout()->addWidget(mFont);
}

void SheetFormCommonLineEditAspectWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    DataItemForm *form = captureFormOfSelection();
    mInfo->setText(form ? QCoreApplication::translate("CommonFormStyleDatas", "Common for formulary")
                        : QCoreApplication::translate("CommonFormStyleDatas", "Warning,need a formulary"));
    mInfo->show();
    // Without a form only the warning appears; bindStyle() and editedStyle() may therefore rely on
    // a form that is not null.
    if (form)
        bindStyle(form);
}

void SheetFormCommonLineEditAspectWidget::bindStyle(DataItemForm *form)
{
    CommonForm_LineEdit_StyleDatas &style = editedStyle(form);
    // The control gets the addresses of the style's own members, so the form must outlive the
    // binding.
    mFont->setProperty(&style.textStyle());
    mFont->setResponsiveFontSize(&style.fontSize());
    mFont->setColor(&style.textColor());
    // Loads repeat on the same control; without the unique connection, each one would add another
    // call of onStyleModified() per edit.
    connect(mFont, &TextFontPropertyWidget::modified, this,
            &SheetFormCommonLineEditAspectWidget::onStyleModified, Qt::UniqueConnection);
}

CommonForm_LineEdit_StyleDatas &SheetFormCommonLineEditAspectWidget::editedStyle(DataItemForm *form) const
{
    return form->inputStyles().lineEditStyle();
}

void SheetFormCommonLineEditAspectWidget::onStyleModified()
{
    onModifyForm();
}
