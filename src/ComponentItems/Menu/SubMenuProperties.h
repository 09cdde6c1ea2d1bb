#pragma once

#include "ComponentItems/Menu/StateOverSubMenuProperty.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"

// The look of a menu's drop-down lists: background and text colour, their
// hover look and the text style. A value type.
class SubMenuProperties : public Serializable
{
    S_OBJECT(SubMenuProperties)
public:
    WColorRGBA &backgroundColor() { return mColBg; }
    const WColorRGBA &backgroundColor() const { return mColBg; }
    WColorRGBA &textColor() { return mColText; }
    const WColorRGBA &textColor() const { return mColText; }
    StateOverSubMenuProperty &overState() { return mOverState; }
    const StateOverSubMenuProperty &overState() const { return mOverState; }
    SimpleTextStyleProperty &textStyle() { return mTextProps; }
    const SimpleTextStyleProperty &textStyle() const { return mTextProps; }

    void sync() override;

private:
    WColorRGBA mColBg;
    WColorRGBA mColText;
    StateOverSubMenuProperty mOverState;
    SimpleTextStyleProperty mTextProps;
};
