/*
 * Adds the language visibility flag, true by default, to the synced language code.
 */
#include "DatasMultilingualComp.h"

#include "SContext.h"

void DatasMultilingualComp::sync()
{
    DatasMultilingualObject::sync();
    context().sync(QStringLiteral("vis_lng"), mVisLng);
}
