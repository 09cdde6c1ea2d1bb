#pragma once

#include "Properties/ExtraHtmlProperty.h"

#include <QString>

// A change of one component's developer options: deep copies of its
// extra-HTML record before and after.
struct DevOptionsChange
{
    // The options belong to the whole component, on every screen and language.
    QString mergeKey() const { return QString(); }
    // Edits of the options go on one another; switching the floating mode on
    // or off is a step of its own.
    bool sameWay(const DevOptionsChange &other) const { return !switchesFloat() && !other.switchesFloat(); }
    bool switchesFloat() const { return before.isFloat() != after.isFloat(); }
    void takeNew(const DevOptionsChange &other) { after = other.after; }

    QString uid;
    ExtraHtmlProperty before;
    ExtraHtmlProperty after;
};
