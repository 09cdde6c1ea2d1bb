/*
 * Gives radio buttons their field name and mail label, which depend on the group number. With
 * NO_GROUP both come from the base class; with a group, the name is built from the form and the
 * number, and the label is looked up in the form's list of groups. The number is saved after the
 * base's own data.
 */
#include "DataItemFormV2_InputRadio.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "SContext.h"

#include <QCoreApplication>

QString DataItemFormV2_InputRadio::phpFieldName(const DataItemForm *form) const
{
    if (mRadioGroupIndex == NO_GROUP)
        return DataItemFormV2_BaseCheck::phpFieldName(form);
    const QString formUid = form ? form->uuidSendButton() : QString();
    // Group 3 of a form identified as "abc" gives "radio_abc_3", the same for each button of that
    // group.
    return QStringLiteral("radio_") + formUid + QStringLiteral("_") + QString::number(mRadioGroupIndex);
}

QString DataItemFormV2_InputRadio::fieldLabel(const BasePage *page) const
{
    if (mRadioGroupIndex == NO_GROUP)
        return DataItemFormV2_BaseCheck::fieldLabel(page);
    const DataItemForm *form = findAssociatedForm(page);
    // The number serves directly as list position and is read without a range, so both ends are
    // checked before at().
    if (form && mRadioGroupIndex >= 0 && mRadioGroupIndex < form->inputStyles().radioGroups().size())
        return form->inputStyles().radioGroups().at(mRadioGroupIndex).mailLabel();
    // Also reached when the page has no associated form.
    return QStringLiteral("Untitled radio button");
}

ComponentDescriptor DataItemFormV2_InputRadio::descriptor() const
{
    return checkDescriptor(QStringLiteral(":/components/form_radio_input.png"),
                           QCoreApplication::translate("DataItemFormV2_InputRadio", "FormV2 Radio zone"),
                           QStringLiteral("SheetFormV2_InputRadioMainWidget"));
}

QByteArray DataItemFormV2_InputRadio::defaultContent(const LangKey &key) const
{
    DataItemFormV2_InputRadio fresh;
    return defaultContentOf(
        fresh, key, QCoreApplication::translate("DataItemFormV2_InputRadio", "Label of my input field"),
        QCoreApplication::translate("DataItemFormV2_InputRadio", "My value default"));
}

void DataItemFormV2_InputRadio::sync()
{
    DataItemFormV2_BaseCheck::sync();
    SContext &c = context();
    c.sync(QStringLiteral("radio_group_index"), mRadioGroupIndex);
    c.sync(QStringLiteral("custom_radio_php_value"), mCustomRadioPhpValue);
}
