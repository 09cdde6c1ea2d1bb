#include "SmtTextContainerData.h"

#include "SContext.h"

void SmtTextContainerData::forceOneBlock()
{
    if (mBlocks.isEmpty())
        mBlocks.append(SmtTextBlockData());
    while (mBlocks.size() > 1)
        mBlocks.removeLast();
}

void SmtTextContainerData::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("blocks"), mBlocks);
}
