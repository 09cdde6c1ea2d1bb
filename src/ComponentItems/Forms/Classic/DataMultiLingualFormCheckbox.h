#pragma once

#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"

// The per-language text of a classic input: the label of a check box.
class DataMultiLingualFormCheckbox : public DataMultiLingualFormInput
{
    S_OBJECT(DataMultiLingualFormCheckbox)

protected:
    QString textKey() const override { return QStringLiteral("input_label"); }
};
