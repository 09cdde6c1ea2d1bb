#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a classic drop-down list: geometry and visibility only.
class DataResponsiveFormListBox : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveFormListBox)
};
