/*
 * Counts search words in lower case and saves the counts; plain text is split first, ready words
 * are taken as they come.
 */
#include "FullTextSearchAtomicDB.h"

#include "SContext.h"
#include "StringUtils.h"

void FullTextSearchAtomicDB::addWords(const QStringList &words)
{
    for (const QString &word : words)
        ++mMapWords[word.toLower()];
}

void FullTextSearchAtomicDB::addText(const QString &text)
{
    addWords(StringUtils::splitTextForSearch(text));
}

void FullTextSearchAtomicDB::sync()
{
    DatasMultilingualObject::sync();
    context().sync(QStringLiteral("map_words"), mMapWords);
}
