#pragma once

#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"

// The per-language text of a classic input: the options of a drop-down list, one per line as typed.
class DataMultiLingualFormListBox : public DataMultiLingualFormInput
{
    S_OBJECT(DataMultiLingualFormListBox)

protected:
    QString textKey() const override { return QStringLiteral("elements"); }
};
