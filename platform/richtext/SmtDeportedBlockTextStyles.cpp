#include "SmtDeportedBlockTextStyles.h"

#include "SContext.h"
#include "SmtTextContainerData.h"

void SmtDeportedBlockTextStyles::forceBlockCreation(int count)
{
    while (mStyles.size() < count)
        mStyles.append(SmtStyleWrapper());
}

SmtStyleWrapper *SmtDeportedBlockTextStyles::styleWrapper(int index)
{
    return index >= 0 && index < mStyles.size() ? &mStyles[index] : nullptr;
}

const SmtStyleWrapper *SmtDeportedBlockTextStyles::styleWrapper(int index) const
{
    return index >= 0 && index < mStyles.size() ? &mStyles.at(index) : nullptr;
}

void SmtDeportedBlockTextStyles::applyTo(SmtTextContainerData &text) const
{
    for (int i = 0; i < text.blockCount() && i < mStyles.size(); ++i)
        text.block(i).styleWrapper() = mStyles.at(i);
}

void SmtDeportedBlockTextStyles::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("styles"), mStyles);
}
