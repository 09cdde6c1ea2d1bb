#pragma once

#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"

// The per-language text of a classic input: the placeholder of a one-line input.
class DataMultiLingualFormLineEdit : public DataMultiLingualFormInput
{
    S_OBJECT(DataMultiLingualFormLineEdit)

protected:
    QString textKey() const override { return QStringLiteral("placeholder"); }
};
