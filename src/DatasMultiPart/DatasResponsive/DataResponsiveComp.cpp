/*
 * Syncs a component's layout on one screen, following the screen and visibility synced by its base
 * classes.
 */
#include "DataResponsiveComp.h"

#include "SContext.h"

void DataResponsiveComp::sync()
{
    DataResponsiveVisibilityComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("geo"), mGeo);
    c.sync(QStringLiteral("text_wrap"), mTextWrap);
    c.sync(QStringLiteral("float_properties"), mFloatProperties);
}
