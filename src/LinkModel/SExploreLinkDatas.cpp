/*
 * Keeps the first link met and drops it for good once a second one comes.
 */
#include "SExploreLinkDatas.h"

#include "LinkModel/EntityLink.h"

void SExploreLinkDatas::handle(Serializable *object)
{
    auto *link = dynamic_cast<EntityLink *>(object);
    if (!link)
        return;
    if (mLink || mSeveralLinks) {
        // The flag stays set after the pointer is cleared, so a third link is not taken for a
        // first one.
        mSeveralLinks = true;
        mLink = nullptr;
        return;
    }
    mLink = link;
}
