/*
 * Resolves styles for the context: a deported object, once set, wins over the text container, even
 * when it yields null for a block.
 */
#include "SmtContext.h"

#include "SmtDeportedBlockTextStyles.h"
#include "SmtTextContainerData.h"

SmtParagraphStyleWrapper *SmtContext::currentParagraphStyleWrapper() const
{
    if (deportedParagraphStyle)
        return deportedParagraphStyle;
    return textContainer ? &textContainer->paragraphStyleWrapper() : nullptr;
}

SmtStyleWrapper *SmtContext::blockStyleWrapper(int index) const
{
    if (deportedBlockStyles)
        return deportedBlockStyles->styleWrapper(index);
    if (!textContainer || index < 0 || index >= textContainer->blockCount())
        return nullptr;
    return &textContainer->block(index).styleWrapper();
}

QString SmtContext::langLabel() const
{
    for (const SmtEntryLang &lang : langs) {
        // An entry with an empty label is passed over, so the code itself is shown instead.
        if (lang.code == langCode && !lang.label.isEmpty())
            return lang.label;
    }
    return langCode;
}

// Assigning a fresh object also puts flags back to their initial values.
void SmtContext::clear()
{
    *this = SmtContext();
}
