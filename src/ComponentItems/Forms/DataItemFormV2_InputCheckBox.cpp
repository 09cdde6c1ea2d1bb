/*
 * Supplies what sets the check box apart from its sibling check inputs: the icon, name and main
 * tab of its descriptor, and the two translated texts a new one starts with. Markup and saving are
 * left to the base.
 */
#include "DataItemFormV2_InputCheckBox.h"

#include "DatasMultiPart/ComponentDescriptor.h"

#include <QCoreApplication>

ComponentDescriptor DataItemFormV2_InputCheckBox::descriptor() const
{
    return checkDescriptor(
        QStringLiteral(":/components/form_checkbox_input.png"),
        QCoreApplication::translate("DataItemFormV2_InputCheckBox", "FormV2_CheckBox zone"),
        QStringLiteral("SheetFormV2_InputCheckBoxMainWidget"));
}

QByteArray DataItemFormV2_InputCheckBox::defaultContent(const LangKey &key) const
{
    DataItemFormV2_InputCheckBox fresh;
    return defaultContentOf(
        fresh, key, QCoreApplication::translate("DataItemFormV2_InputCheckBox", "Label of my input field"),
        QCoreApplication::translate("DataItemFormV2_InputCheckBox", "My value default"));
}
