#pragma once

#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"

// The per-screen record of a classic check box: geometry and the label's font size.
class DataResponsiveFormCheckbox : public DataResponsiveFormInput
{
    S_OBJECT(DataResponsiveFormCheckbox)
};
