#pragma once

#include "ComponentItems/Forms/DataMultiLingualFormV2_LineEdit.h"

// The per-language record of a multi-line text input in files of the first
// data version: the same placeholder as the one-line input's record.
class DataMultiLingualFormV2_InputLargeText : public DataMultiLingualFormV2_LineEdit
{
    S_OBJECT(DataMultiLingualFormV2_InputLargeText)
};
