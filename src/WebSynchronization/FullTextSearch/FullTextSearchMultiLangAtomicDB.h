#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "FullTextSearchAtomicDB.h"

#include <QMap>

// The search words of one document for every language, and per language
// whether its texts changed since they were last indexed (a language
// without an entry counts as changed).
class FullTextSearchMultiLangAtomicDB : public Serializable
{
    S_OBJECT(FullTextSearchMultiLangAtomicDB)
public:
    QMap<QString, bool> &textModifications() { return mMapTextModification; }
    DatasMultilingual<FullTextSearchAtomicDB> &datas() { return mDatas; }
    // Forgets the words and the change marks of every language.
    void clear();

    void sync() override;

private:
    QMap<QString, bool> mMapTextModification;
    DatasMultilingual<FullTextSearchAtomicDB> mDatas;
};
