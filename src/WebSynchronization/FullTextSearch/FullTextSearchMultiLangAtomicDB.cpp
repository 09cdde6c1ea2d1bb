/*
 * Keeps one word record per language beside a mark telling whether that language waits for
 * indexing. Adding words creates a missing record, clearing does not. Adding leaves the mark as it
 * is: the indexing code lowers it through textModifications().
 */
#include "FullTextSearchMultiLangAtomicDB.h"

#include "SContext.h"

void FullTextSearchMultiLangAtomicDB::clearLanguage(const QString &lang)
{
    if (FullTextSearchAtomicDB *words = languageDb(lang, false))
        words->clearWords();
}

void FullTextSearchMultiLangAtomicDB::markLanguage(const QString &lang)
{
    mMapTextModification.insert(lang, true);
    clearLanguage(lang);
}

void FullTextSearchMultiLangAtomicDB::addWords(const QString &lang, const QStringList &words)
{
    languageDb(lang, true)->addWords(words);
}

void FullTextSearchMultiLangAtomicDB::addText(const QString &lang, const QString &text)
{
    languageDb(lang, true)->addText(text);
}

void FullTextSearchMultiLangAtomicDB::clear()
{
    // With the map empty, every language counts as waiting, since a missing entry reads as true.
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
