#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a classic one-line input: geometry and visibility only.
class DataResponsiveFormLineEdit : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveFormLineEdit)
};
