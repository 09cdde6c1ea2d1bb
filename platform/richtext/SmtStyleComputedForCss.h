#pragma once

#include "SmtStyleText.h"

// A style as a text uses it: the style that applies and whether it is one
// of the project's shared styles.
struct SmtStyleComputedForCss
{
    SmtStyleText style;
    bool shared = false;

    bool isSharedStyle() const { return shared; }
};
