/*
 * Syncs a block's column, span and visibility after the base state, and copies them as a whole.
 */
#include "DataBlockGridGeometry.h"

#include "SContext.h"

void DataBlockGridGeometry::sync()
{
    DatasResponsiveObject::sync();
    context().sync(QStringLiteral("index_start"), mIndexStart);
    context().sync(QStringLiteral("weight"), mWeight);
    context().sync(QStringLiteral("visible"), mVisible);
}

void DataBlockGridGeometry::copy(const Serializable &other)
{
    // The cast gives null for an object of another type, which leaves this geometry as it was.
    if (const auto *source = dynamic_cast<const DataBlockGridGeometry *>(&other))
        *this = *source;
}
