#include "FullTextSearchAtomicDB.h"

#include "SContext.h"

void FullTextSearchAtomicDB::sync()
{
    DatasMultilingualObject::sync();
    context().sync(QStringLiteral("map_words"), mMapWords);
}
