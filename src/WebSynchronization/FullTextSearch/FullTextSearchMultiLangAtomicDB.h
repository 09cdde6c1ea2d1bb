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
    // Whether the language's texts wait for indexing (true or no entry).
    bool isLanguageModified(const QString &lang) const { return mMapTextModification.value(lang, true); }
    // Sets the language waiting for indexing and forgets its words until
    // then: a document never keeps words its texts may have lost.
    void markLanguage(const QString &lang);
    DatasMultilingual<FullTextSearchAtomicDB> &datas() { return mDatas; }
    // The words of the language; when it has none, a new record when asked
    // to create, else null.
    FullTextSearchAtomicDB *languageDb(const QString &lang, bool create) { return mDatas.get(lang, create); }
    // Forgets the words of the language (its record stays).
    void clearLanguage(const QString &lang);
    void addWords(const QString &lang, const QStringList &words);
    void addText(const QString &lang, const QString &text);
    // Forgets the words and the change marks of every language.
    void clear();

    void sync() override;

private:
    QMap<QString, bool> mMapTextModification;
    DatasMultilingual<FullTextSearchAtomicDB> mDatas;
};
