/*
 * Forwards both path queries to the entry, with an empty string for a null reference.
 */
#include "ResourceRef.h"

#include "RefResourceFileEntry.h"

QString ResourceRef::localFilePath() const
{
    return isNull() ? QString() : mEntry->localFilePath(mProject);
}

QString ResourceRef::lastLocalFilePath() const
{
    return isNull() ? QString() : mEntry->lastLocalFilePath();
}
