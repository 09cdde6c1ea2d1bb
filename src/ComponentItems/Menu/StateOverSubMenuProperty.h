#pragma once

#include "Properties/WColorRGBA.h"
#include "Serializable.h"

// The hover look of menu items: whether it is written at all, the
// background and the text colour (both unset until chosen). A value type.
class StateOverSubMenuProperty : public Serializable
{
    S_OBJECT(StateOverSubMenuProperty)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    WColorRGBA &backgroundColor() { return mColBg; }
    const WColorRGBA &backgroundColor() const { return mColBg; }
    WColorRGBA &textColor() { return mColText; }
    const WColorRGBA &textColor() const { return mColText; }

    void sync() override;

private:
    bool mEnabled = false;
    WColorRGBA mColBg;
    WColorRGBA mColText;
};
