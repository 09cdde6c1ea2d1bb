#pragma once

#include "LinkModel/EntityLinkBase.h"

// Target of an anchor link: an anchor of the page the link is on, by uid,
// or "top" for the top of the page.
class EntityRefAnchor : public EntityLinkBase
{
    S_OBJECT(EntityRefAnchor)
public:
    QString anchorUid() const { return mUuidAnchor; }
    void setAnchorUid(const QString &uid) { mUuidAnchor = uid; }

    void sync() override;

private:
    QString mUuidAnchor;
};
