#pragma once

#include "ComponentItems/Forms/DataItemFormV2_BaseCheck.h"

// A check box of a second-generation form: checked, it posts "on" under its field name.
class DataItemFormV2_InputCheckBox : public DataItemFormV2_BaseCheck
{
    S_OBJECT(DataItemFormV2_InputCheckBox)
public:
    CheckKind checkKind() const override { return CheckKind::CheckBox; }
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;
};
