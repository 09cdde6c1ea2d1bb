#pragma once

#include "Properties/ExtraHtmlProperty.h"

#include <QString>

// A change of one component's developer options: deep copies of its
// extra-HTML record before and after.
struct DevOptionsChange
{
    // The options belong to the whole component, on every screen and language.
    QString mergeKey() const { return QString(); }
    void takeNew(const DevOptionsChange &other) { after = other.after; }

    QString uid;
    ExtraHtmlProperty before;
    ExtraHtmlProperty after;
};
