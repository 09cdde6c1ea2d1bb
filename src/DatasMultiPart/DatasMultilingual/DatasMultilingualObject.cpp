/*
 * Syncs the language code by which DatasMultilingual looks its records up.
 */
#include "DatasMultilingualObject.h"

#include "SContext.h"

void DatasMultilingualObject::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("key"), mKey);
}
