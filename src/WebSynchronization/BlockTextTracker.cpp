/*
 * Remembers the texts of blocks met in a walk until each is asked for.
 */
#include "BlockTextTracker.h"

#include "SmtMultiLangTextItem.h"

bool BlockTextTracker::recordBlock(Serializable *object)
{
    SmtTextBlockData *block = mBlocks.cast(object);
    if (!block)
        return false;
    mBlockTexts.insert(&block->datas());
    return true;
}

bool BlockTextTracker::takeIsHtml(const SmtMultiLangTextItem *text)
{
    // Removed before the options are read, so no entry outlives its text's turn.
    const bool inBlock = mBlockTexts.remove(text);
    if (text->options() & SmtMultiLangTextItem::OPTION_PLAIN)
        return false;
    if (text->options() & SmtMultiLangTextItem::OPTION_HTML)
        return true;
    return inBlock;
}
