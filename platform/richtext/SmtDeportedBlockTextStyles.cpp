/*
 * Matches styles to blocks by position alone.
 */
#include "SmtDeportedBlockTextStyles.h"

#include "SContext.h"
#include "SmtTextContainerData.h"

// Only grows: from 3 styles, a count of 5 appends two and a count of 2 changes nothing.
void SmtDeportedBlockTextStyles::forceBlockCreation(int count)
{
    while (mStyles.size() < count)
        mStyles.append(SmtStyleWrapper());
}

void SmtDeportedBlockTextStyles::applyTo(SmtTextContainerData &text) const
{
    for (int i = 0; i < text.blockCount() && i < mStyles.size(); ++i)
        text.block(i).styleWrapper() = mStyles.at(i);
}

void SmtDeportedBlockTextStyles::sync()
{
    context().sync(QStringLiteral("blocks"), mStyles);
}
