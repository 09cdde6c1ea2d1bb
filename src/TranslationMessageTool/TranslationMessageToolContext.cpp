#include "TranslationMessageToolContext.h"

SmtMultiLangTextItem &TranslationMessageToolContext::editedCopy(SmtMultiLangTextItem *text, BasePage *page)
{
    auto it = mEditedTexts.find(text);
    if (it == mEditedTexts.end()) {
        it = mEditedTexts.insert(text, EditedText{page, *text});
        // The copy takes its own data now: a search thread visiting the
        // project text would otherwise unshare that text's data under the
        // reads of this thread.
        for (const QString &lang : text->keys())
            it->copy[lang];
    }
    it->page = page;
    return it->copy;
}

const SmtMultiLangTextItem &TranslationMessageToolContext::textOrCopy(SmtMultiLangTextItem *text) const
{
    const auto it = mEditedTexts.constFind(text);
    return it == mEditedTexts.cend() ? *text : it->copy;
}

QDateTime TranslationMessageToolContext::modificationDate(SmtMultiLangTextItem *text,
                                                          const QString &lang) const
{
    const SmtTextTranslatableItem *value = textOrCopy(text).find(lang);
    return value ? value->dateModification() : QDateTime();
}
