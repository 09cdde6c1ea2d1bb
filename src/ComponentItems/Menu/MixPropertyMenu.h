#pragma once

#include "ComponentItems/Menu/DataItemMenuEntry.h"
#include "Serializable.h"

// One row of the menu editor's tree: an entry without its sub-entries (the
// tree's nesting holds them) and whether it had sub-entries when the editor
// opened, which keeps a parent's link out of reach until it is opened again.
class MixPropertyMenu : public Serializable
{
    S_OBJECT(MixPropertyMenu)
public:
    DataItemMenuEntry &entry() { return mEntry; }
    const DataItemMenuEntry &entry() const { return mEntry; }
    bool hasChildren() const { return mHasChildren; }
    void setHasChildren(bool hasChildren) { mHasChildren = hasChildren; }

    void sync() override;

private:
    DataItemMenuEntry mEntry;
    bool mHasChildren = false;
};
