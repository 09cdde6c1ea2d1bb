#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a search button: its geometry and visibility.
class DataResponsiveSearchButton : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveSearchButton)
};
