#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a button: its geometry, visibility, text
// wrapping and floating mode; the look per screen lives in the core.
class DataResponsiveButtonV2 : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveButtonV2)
};
