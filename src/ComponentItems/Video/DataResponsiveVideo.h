#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a video component; nothing of its own.
class DataResponsiveVideo : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveVideo)
};
