#include "RestrictedPageAccess.h"

#include "SContext.h"

void RestrictedPageAccess::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("entries"), mEntries);
}
