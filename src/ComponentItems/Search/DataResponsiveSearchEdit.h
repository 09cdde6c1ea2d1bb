#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a search field: its geometry and visibility.
class DataResponsiveSearchEdit : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveSearchEdit)
};
