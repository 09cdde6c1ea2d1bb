#pragma once

#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"

// The per-language text of a classic input: the label of a radio button, which is also its posted value.
class DataMultiLingualFormRadioBox : public DataMultiLingualFormInput
{
    S_OBJECT(DataMultiLingualFormRadioBox)

protected:
    QString textKey() const override { return QStringLiteral("input_label"); }
};
