#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of an audio player: geometry and wrap margin only.
class DataResponsiveAudio : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveAudio)
};
