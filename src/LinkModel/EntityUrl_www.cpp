#include "EntityUrl_www.h"

#include "SContext.h"

void EntityUrl_www::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("url"), mUrl);
    c.sync(QStringLiteral("open_new_win"), mOpenNewWin);
}
