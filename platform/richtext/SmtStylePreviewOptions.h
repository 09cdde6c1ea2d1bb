#pragma once

#include "SmtStyleComputedForCss.h"

// What a style preview shows: the style and a sample of the text using it.
struct SmtStylePreviewOptions
{
    SmtStyleComputedForCss computedStyle;
    QString sampleText;
};
