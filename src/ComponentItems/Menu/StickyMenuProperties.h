#pragma once

#include "Properties/WColorRGBA.h"
#include "Serializable.h"

// Whether a menu bar or its small-screen button stays pinned at the top of
// the window once scrolled past, the background it takes then and whether
// it spans the window's width. A value type.
class StickyMenuProperties : public Serializable
{
    S_OBJECT(StickyMenuProperties)
public:
    StickyMenuProperties();

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    WColorRGBA &backgroundColor() { return mColBg; }
    const WColorRGBA &backgroundColor() const { return mColBg; }
    bool isLarge() const { return mLargeSticky; }
    void setLarge(bool large) { mLargeSticky = large; }

    void sync() override;

private:
    bool mEnabled = false;
    WColorRGBA mColBg;
    bool mLargeSticky = false;
};
