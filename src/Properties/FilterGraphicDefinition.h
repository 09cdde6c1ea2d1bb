#pragma once

#include <QString>

// What the editor and the CSS writer know of one kind of graphic filter.
struct FilterGraphicDefinition
{
    QString label;
    int defaultValue = 0;
    int maximum = 100;
    // The CSS function with %1 standing for the amount.
    QString cssFormat;
};
