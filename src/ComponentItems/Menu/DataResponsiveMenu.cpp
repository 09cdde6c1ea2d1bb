#include "DataResponsiveMenu.h"

#include "SContext.h"

void DataResponsiveMenu::sync()
{
    DataResponsiveComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("menu_presentation"), mPresentation);
    c.sync(QStringLiteral("fsize"), mFontSize);
    c.sync(QStringLiteral("submenu_fsize"), mSubMenuFontSize);
    c.sync(QStringLiteral("submenu_fsize_mobile"), mCollapsedFontSize);
}
