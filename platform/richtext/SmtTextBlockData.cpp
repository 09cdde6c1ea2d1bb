#include "SmtTextBlockData.h"

#include "SContext.h"

void SmtTextBlockData::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("datas"), mDatas);
}
