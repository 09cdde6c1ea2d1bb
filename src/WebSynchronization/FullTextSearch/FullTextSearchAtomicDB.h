#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualObject.h"

#include <QMap>

// The search words of one document in one language, each with the number
// of times it was met.
class FullTextSearchAtomicDB : public DatasMultilingualObject
{
    S_OBJECT(FullTextSearchAtomicDB)
public:
    const QMap<QString, int> &words() const { return mMapWords; }
    void clearWords() { mMapWords.clear(); }

    void sync() override;

private:
    QMap<QString, int> mMapWords;
};
