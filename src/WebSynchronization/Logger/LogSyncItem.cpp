/*
 * Passes the path list to the context under "files", after the base class's sync.
 */
#include "LogSyncItem.h"

#include "SContext.h"

void LogSyncItem::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("files"), mFiles);
}
