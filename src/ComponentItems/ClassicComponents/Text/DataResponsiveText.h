#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a classic text component.
class DataResponsiveText : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveText)
};
