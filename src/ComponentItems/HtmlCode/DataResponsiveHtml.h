#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a code zone: geometry and visibility only.
class DataResponsiveHtml : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveHtml)
};
