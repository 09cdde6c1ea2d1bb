#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a second-generation form: the send button's
// geometry, visibility, text wrapping and floating mode; its look per
// screen lives in the button core.
class DataResponsiveForm : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveForm)
};
