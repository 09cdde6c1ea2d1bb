#pragma once

#include "SExplorer.h"

class EntityLink;

// Finds the link of the explored objects: the one link met, or none when
// there are several (then hasSeveralLinks() is true) or none at all.
class SExploreLinkDatas : public SExplorer
{
public:
    void handle(Serializable *object) override;

    bool hasSeveralLinks() const { return mSeveralLinks; }
    // Not owned; null unless exactly one link was met.
    EntityLink *foundLink() const { return mLink; }

private:
    bool mSeveralLinks = false;
    EntityLink *mLink = nullptr;
};
