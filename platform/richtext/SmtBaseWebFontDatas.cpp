#include "SmtBaseWebFontDatas.h"

#include "SContext.h"

void SmtBaseWebFontDatas::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("name"), mName);
}
