/*
 * Passes the map to the context under "items", after the base class's sync.
 */
#include "LogSyncDatas.h"

#include "SContext.h"

void LogSyncDatas::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("items"), mItems);
}
