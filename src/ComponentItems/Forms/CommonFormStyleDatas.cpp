/*
 * Syncs the three input styles and the radio groups, each under its own key; renamed keys would no
 * longer match stored forms.
 */
#include "CommonFormStyleDatas.h"

#include "SContext.h"

void CommonFormStyleDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("line_checkbox_styles"), mLineCheckboxStyles);
    c.sync(QStringLiteral("line_edit_styles"), mLineEditStyles);
    c.sync(QStringLiteral("input_select_styles"), mInputSelectStyles);
    c.sync(QStringLiteral("group_radio_properties"), mGroupRadioProperties);
}
