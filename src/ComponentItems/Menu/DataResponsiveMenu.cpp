/*
 * Syncs one screen's menu form and its three font sizes, each size passed along with the same
 * stored range from FontSizes.
 */
#include "DataResponsiveMenu.h"

#include "FontSizes.h"
#include "SContext.h"

void DataResponsiveMenu::sync()
{
    DataResponsiveComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("menu_presentation"), mPresentation);
    c.sync(QStringLiteral("fsize"), mFontSize, FontSizes::STORED_RANGE);
    c.sync(QStringLiteral("submenu_fsize"), mSubMenuFontSize, FontSizes::STORED_RANGE);
    c.sync(QStringLiteral("submenu_fsize_mobile"), mCollapsedFontSize, FontSizes::STORED_RANGE);
}
