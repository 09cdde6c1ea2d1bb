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

void SmtContext::clear()
{
    *this = SmtContext();
}
