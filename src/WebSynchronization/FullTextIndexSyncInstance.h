#pragma once

#include "BaseSynchronizableObject.h"

// The publication record of one language's site-search index file.
class FullTextIndexSyncInstance : public BaseSynchronizableObject
{
    S_OBJECT(FullTextIndexSyncInstance)
public:
    QString lang() const { return mLang; }
    void setLang(const QString &lang) { mLang = lang; }

    // The index file's path from the site root: "trvo_res/generated/trvoSearchFullText_<lang>.js".
    QString indexFilePath() const;
    // The same path seen from a language folder.
    QString indexFilePathFromLanguageFolder() const;
    // Whether the path from the site root is the index file of a language.
    static bool isIndexFilePath(const QString &path);

    // A ProjectSearchFullTextGenerationObject writing the language's file.
    BaseGenerableObject *createGenerationObject() override;

    void sync() override;

private:
    QString mLang;
};
