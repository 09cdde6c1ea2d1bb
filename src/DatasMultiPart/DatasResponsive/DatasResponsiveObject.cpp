/*
 * Syncs the screen that a record belongs to, ahead of derived members.
 */
#include "DatasResponsiveObject.h"

#include "SContext.h"

void DatasResponsiveObject::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("key"), mKey);
}
