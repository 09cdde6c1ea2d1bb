#pragma once

#include "ComponentItems/Forms/DataItemFormV2_BaseCheck.h"

// A switch of a second-generation form: a check box drawn as a sliding toggle.
class DataItemFormV2_InputSwitch : public DataItemFormV2_BaseCheck
{
    S_OBJECT(DataItemFormV2_InputSwitch)
public:
    CheckKind checkKind() const override { return CheckKind::Switch; }
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;
};
