#pragma once

#include "ClassCastCache.h"
#include "WebSynchronization/SExplorerProject.h"

class FullTextSearchMultiLangAtomicDB;
class SmtMultiLangTextItem;

// Adds the words of every multilingual text met in a document to a search
// index, for one language or for all. A page's templates are not descended
// into: each template keeps its own index.
class FullTextExplorer : public SExplorerProject
{
public:
    // An empty language takes every language. The index is not owned.
    FullTextExplorer(const QString &lang, FullTextSearchMultiLangAtomicDB *index);

    void handle(Serializable *object) override;

private:
    QString mLang;
    FullTextSearchMultiLangAtomicDB *mIndex;
    ClassCastCache<SmtMultiLangTextItem> mTexts;
};
