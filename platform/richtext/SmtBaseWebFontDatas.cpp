/*
 * Syncs the base class first, then the name under "name".
 */
#include "SmtBaseWebFontDatas.h"

#include "SContext.h"

void SmtBaseWebFontDatas::sync()
{
    Serializable::sync();
    context().syncName(QStringLiteral("name"), mName);
}
