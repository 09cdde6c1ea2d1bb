/*
 * Stores the captions, keyed by picture uid, after the base record.
 */
#include "DataMultiLingualSlideShow.h"

#include "SContext.h"

void DataMultiLingualSlideShow::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("entries"), mEntries);
}
