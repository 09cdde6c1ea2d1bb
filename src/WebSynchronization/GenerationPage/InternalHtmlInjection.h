#pragma once

#include "Properties/AnimationProperty.h"

// Extra content handed to a component's HTML regeneration in an editor web
// view, never stored: an entrance animation to preview. A kind of -1 asks
// for no block-level injection.
struct InternalHtmlInjection
{
    int kind = -1;
    AnimationProperty animation;
};
