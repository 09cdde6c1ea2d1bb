#include "SmtTextContainerData.h"

#include "SContext.h"

void SmtTextContainerData::forceOneBlock()
{
    if (mBlocks.isEmpty())
        mBlocks.append(SmtTextBlockData());
    while (mBlocks.size() > 1)
        mBlocks.removeLast();
}

bool SmtTextContainerData::containsLangDatas(const QString &lang) const
{
    for (SmtTextBlockData block : mBlocks)
        if (!block.datas().toPlainText(lang).isEmpty())
            return true;
    return false;
}

void SmtTextContainerData::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("blocks"), mBlocks);
}
