#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualObject.h"

#include <QMap>
#include <QStringList>

// The search words of one document in one language, each with the number
// of times it was met.
class FullTextSearchAtomicDB : public DatasMultilingualObject
{
    S_OBJECT(FullTextSearchAtomicDB)
public:
    const QMap<QString, int> &words() const { return mMapWords; }
    void clearWords() { mMapWords.clear(); }
    // Counts each word once more, lower-cased and otherwise as given (an
    // empty word counts too).
    void addWords(const QStringList &words);
    // Counts the words of a plain text (StringUtils::splitTextForSearch).
    void addText(const QString &text);

    void sync() override;

private:
    QMap<QString, int> mMapWords;
};
