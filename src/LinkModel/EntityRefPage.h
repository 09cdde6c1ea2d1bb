#pragma once

#include "LinkModel/EntityLinkBase.h"

// Target of a page link: a page of the site by uid, optionally one of its
// anchors (an anchor uid, or "top" for the top of the page).
class EntityRefPage : public EntityLinkBase
{
    S_OBJECT(EntityRefPage)
public:
    QString pageUid() const { return mUuidPage; }
    void setPageUid(const QString &uid) { mUuidPage = uid; }
    QString anchorUid() const { return mUuidAnchor; }
    void setAnchorUid(const QString &uid) { mUuidAnchor = uid; }
    bool openNewWindow() const { return mOpenNewWin; }
    void setOpenNewWindow(bool open) { mOpenNewWin = open; }

    void sync() override;

private:
    bool mOpenNewWin = true;
    QString mUuidPage;
    QString mUuidAnchor;
};
