/*
 * Supplies what sets the switch apart from the other check inputs: its icon, its name and its
 * starting texts. Its main tab is the check box's own, so a change to that tab's widget affects
 * both kinds.
 */
#include "DataItemFormV2_InputSwitch.h"

#include "DatasMultiPart/ComponentDescriptor.h"

#include <QCoreApplication>

ComponentDescriptor DataItemFormV2_InputSwitch::descriptor() const
{
    return checkDescriptor(
        QStringLiteral(":/components/form_input_switch.png"),
        QCoreApplication::translate("DataItemFormV2_InputSwitch", "FormV2 Input switch zone"),
        QStringLiteral("SheetFormV2_InputCheckBoxMainWidget"));
}

QByteArray DataItemFormV2_InputSwitch::defaultContent(const LangKey &key) const
{
    DataItemFormV2_InputSwitch fresh;
    return defaultContentOf(
        fresh, key, QCoreApplication::translate("DataItemFormV2_InputSwitch", "Label of my input field"),
        QCoreApplication::translate("DataItemFormV2_InputSwitch", "My value default"));
}
