/*
 * Adds the visibility flag, true by default, to the synced screen.
 */
#include "DataResponsiveVisibilityComp.h"

#include "SContext.h"

void DataResponsiveVisibilityComp::sync()
{
    DatasResponsiveObject::sync();
    context().sync(QStringLiteral("visible"), mVisible);
}
