#include "SmtContext.h"

#include "SmtTextContainerData.h"

SmtParagraphStyleWrapper *SmtContext::currentParagraphStyleWrapper() const
{
    return textContainer ? &textContainer->paragraphStyleWrapper() : nullptr;
}

void SmtContext::clear()
{
    *this = SmtContext();
}
