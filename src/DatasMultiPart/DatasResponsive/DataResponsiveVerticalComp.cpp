#include "DataResponsiveVerticalComp.h"

#include "SContext.h"

void DataResponsiveVerticalComp::sync()
{
    DataResponsiveVisibilityComp::sync();
    context().sync(QStringLiteral("v_pos"), mVPos, VERTICAL_POS_RANGE);
}
