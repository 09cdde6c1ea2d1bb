/*
 * Syncs the active flag of one screen class after the base state, and copies only from its own
 * type.
 */
#include "DataResponsiveJump.h"

#include "SContext.h"

void DataResponsiveJump::sync()
{
    DatasResponsiveObject::sync();
    context().sync(QStringLiteral("active"), mActive);
}

void DataResponsiveJump::copy(const Serializable &other)
{
    if (const auto *source = dynamic_cast<const DataResponsiveJump *>(&other))
        *this = *source;
}
