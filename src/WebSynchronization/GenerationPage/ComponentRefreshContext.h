#pragma once

#include "Properties/AnimationProperty.h"

// What an editor web view is asked to refresh of a component: only its
// styles or its whole HTML, an injection kind (-1 none), and the entrance
// animation to preview.
struct ComponentRefreshContext
{
    bool stylesOnly = true;
    int injectionKind = -1;
    AnimationProperty animation;
};
