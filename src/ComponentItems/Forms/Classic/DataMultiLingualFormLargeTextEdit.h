#pragma once

#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"

// The per-language text of a classic input: the placeholder of a multi-line input.
class DataMultiLingualFormLargeTextEdit : public DataMultiLingualFormInput
{
    S_OBJECT(DataMultiLingualFormLargeTextEdit)

protected:
    QString textKey() const override { return QStringLiteral("placeholder"); }
};
