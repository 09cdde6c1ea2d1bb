/*
 * Saves the screen's renditions together with the base record's data.
 */
#include "DataResponsiveSlideShow.h"

#include "SContext.h"

void DataResponsiveSlideShow::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("img_coll"), mImgColl);
}
