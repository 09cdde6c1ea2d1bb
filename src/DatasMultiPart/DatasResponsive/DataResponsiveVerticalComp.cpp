/*
 * Syncs an anchor's vertical position after its screen and visibility, bounded by the stored page
 * heights.
 */
#include "DataResponsiveVerticalComp.h"

#include "DatasMultiPart/PageResponsiveData.h"
#include "SContext.h"

void DataResponsiveVerticalComp::sync()
{
    DataResponsiveVisibilityComp::sync();
    context().sync(QStringLiteral("v_pos"), mVPos, PageResponsiveData::STORED_HEIGHT_RANGE);
}
