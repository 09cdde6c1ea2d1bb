#include "FullTextSearchMultiLangAtomicDB.h"

#include "SContext.h"

void FullTextSearchMultiLangAtomicDB::clear()
{
    mMapTextModification.clear();
    mDatas = DatasMultilingual<FullTextSearchAtomicDB>();
}

void FullTextSearchMultiLangAtomicDB::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("MapTextModification"), mMapTextModification);
    c.sync(QStringLiteral("datas"), mDatas);
}
