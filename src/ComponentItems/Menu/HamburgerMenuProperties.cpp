/*
 * Syncs the collapsed menu's settings, with the list look and sticky settings nested as objects of
 * their own.
 */
#include "HamburgerMenuProperties.h"

#include "SContext.h"

void HamburgerMenuProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("icon_color"), mIconColor);
    c.sync(QStringLiteral("submenu_mobile"), mSubMenuMobile);
    c.sync(QStringLiteral("pos_mobile_icon"), mPosMobileIcon);
    c.sync(QStringLiteral("sticky"), mSticky);
}
