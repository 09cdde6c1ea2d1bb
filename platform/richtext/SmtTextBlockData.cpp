/*
 * Saves and loads a block's texts and style under fixed keys.
 */
#include "SmtTextBlockData.h"

#include "SContext.h"

void SmtTextBlockData::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("datas"), mDatas);
    c.sync(QStringLiteral("style"), mStyle);
}
