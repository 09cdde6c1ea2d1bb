#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a classic multi-line input: geometry and visibility only.
class DataResponsiveFormLargeTextEdit : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveFormLargeTextEdit)
};
