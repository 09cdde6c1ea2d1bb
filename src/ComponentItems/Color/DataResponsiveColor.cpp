/*
 * Adds the screen's picture usage to what the base record stores.
 */
#include "DataResponsiveColor.h"

#include "SContext.h"

void DataResponsiveColor::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("main_img_usages"), mMainImgUsage);
}
