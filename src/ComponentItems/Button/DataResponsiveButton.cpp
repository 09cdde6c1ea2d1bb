/*
 * Syncs one screen's font size and padding, each with its allowed range, after the base record's
 * data.
 */
#include "DataResponsiveButton.h"

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "FontSizes.h"
#include "SContext.h"

void DataResponsiveButton::sync()
{
    DataResponsiveComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("fsize"), mFontSize, FontSizes::STORED_RANGE);
    c.sync(QStringLiteral("margin_h"), mMarginH, ButtonCoreDatas::MARGIN_RANGE);
}
