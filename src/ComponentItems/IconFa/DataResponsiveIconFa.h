#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of an icon: geometry and wrap margin only.
class DataResponsiveIconFa : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveIconFa)
};
