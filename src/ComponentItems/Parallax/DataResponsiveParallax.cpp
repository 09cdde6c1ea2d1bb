/*
 * Stores the screen's picture size after the base record's own data.
 */
#include "DataResponsiveParallax.h"

#include "SContext.h"

void DataResponsiveParallax::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("main_img_usages"), mMainImgUsage);
}
