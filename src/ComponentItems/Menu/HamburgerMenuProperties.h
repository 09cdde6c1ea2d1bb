#pragma once

#include "ComponentItems/Menu/StickyMenuProperties.h"
#include "ComponentItems/Menu/SubMenuProperties.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"

// The small-screen form of a menu, collapsed behind a button: the icon's
// colour and position, the look of the list the button opens and whether
// the button stays pinned. A value type.
class HamburgerMenuProperties : public Serializable
{
    S_OBJECT(HamburgerMenuProperties)
public:
    // "pos_mobile_icon": where the button sits in the menu's box.
    enum IconPosition { ICON_CENTER = 0, ICON_LEFT = 1, ICON_RIGHT = 2 };

    WColorRGBA &iconColor() { return mIconColor; }
    const WColorRGBA &iconColor() const { return mIconColor; }
    SubMenuProperties &subMenu() { return mSubMenuMobile; }
    const SubMenuProperties &subMenu() const { return mSubMenuMobile; }
    int iconPosition() const { return mPosMobileIcon; }
    int &iconPosition() { return mPosMobileIcon; }
    void setIconPosition(int position) { mPosMobileIcon = position; }
    StickyMenuProperties &sticky() { return mSticky; }
    const StickyMenuProperties &sticky() const { return mSticky; }

    void sync() override;

private:
    WColorRGBA mIconColor;
    SubMenuProperties mSubMenuMobile;
    int mPosMobileIcon = ICON_CENTER;
    StickyMenuProperties mSticky;
};
