#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a smart-text component; nothing of its own.
class DataResponsiveSmartText : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveSmartText)
};
