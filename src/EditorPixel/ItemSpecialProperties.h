#pragma once

#include "Properties/ExtraHtmlProperty.h"

#include <QString>

// A page item's copy of its component's lock, bottom anchoring, banner mode,
// group and extra-HTML settings. Copied whole.
struct ItemSpecialProperties
{
    bool isBanner() const { return bannerMode != 0; }
    void setGroupUid(const QString &uid) { groupUid = uid; }

    bool locked = false;
    int lockToBottomKind = 0;
    // 0 none, 1 page width, 2 full width.
    int bannerMode = 0;
    QString groupUid;
    ExtraHtmlProperty dev;
};
