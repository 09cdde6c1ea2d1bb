/*
 * A WebResourceSource is ruled out before the scope is considered, so with MissingOnly even one
 * without an update uid is left as it is.
 */
#include "SExplorerProjectRefresher.h"

#include "WebSynchronization/GenerationImages/WebResourceSource.h"

void SExplorerProjectRefresher::handle(Serializable *object)
{
    auto *record = dynamic_cast<BaseSynchronizableObject *>(object);
    if (!record || dynamic_cast<WebResourceSource *>(object))
        return;
    if (mScope == Scope::MissingOnly && !record->uuidUpdate().isEmpty())
        return;
    setNewUpdateUuid(record);
    setModified(true);
}
