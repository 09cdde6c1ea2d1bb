#pragma once

#include "CssSelectorBlocks.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QMap>

// The rule blocks of one selector per screen; blocksForScreen and
// blockForScreen (GenerationScreenList.h) give those of a pair's target.
using ScreenCssMap = QMap<ScreenResponsive, CssSelectorBlocks>;
