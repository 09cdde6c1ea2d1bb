/*
 * Walks a document read-only and hands the plain text of each multilingual item it meets to an
 * index, under the text's own language.
 */
#include "FullTextExplorer.h"

#include "FullTextSearchMultiLangAtomicDB.h"
#include "SmtMultiLangTextItem.h"

FullTextExplorer::FullTextExplorer(const QString &lang, FullTextSearchMultiLangAtomicDB *index)
    : SExplorerProject(Visit::ReadsOnly), mLang(lang), mIndex(index)
{
    setWithTemplates(false);
}

void FullTextExplorer::handle(Serializable *object)
{
    auto *text = mTexts.cast(object);
    if (!text)
        return;
    const QStringList langs = text->keys();
    for (const QString &lang : langs) {
        // With mLang "fr", a text held in fr and en adds its fr words alone.
        if (!mLang.isEmpty() && lang != mLang)
            continue;
        const QString plain = text->toPlainText(lang);
        if (!plain.isEmpty())
            mIndex->addText(lang, plain);
    }
}
