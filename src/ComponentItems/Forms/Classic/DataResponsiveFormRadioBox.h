#pragma once

#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"

// The per-screen record of a classic radio button: geometry and the label's font size.
class DataResponsiveFormRadioBox : public DataResponsiveFormInput
{
    S_OBJECT(DataResponsiveFormRadioBox)
};
