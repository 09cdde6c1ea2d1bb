/*
 * Stores the two picture usages after the base per-screen fields, each under its own key.
 */
#include "DataResponsiveImage.h"

#include "SContext.h"

void DataResponsiveImage::sync()
{
    DataResponsiveComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("main_img_usages"), mMainImgUsage);
    c.sync(QStringLiteral("over_img_usages"), mOverImgUsage);
}
