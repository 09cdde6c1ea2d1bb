#include "EntityRefPage.h"

#include "SContext.h"

void EntityRefPage::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("uuid_page"), mUuidPage);
    c.sync(QStringLiteral("uuid_anchor"), mUuidAnchor);
    c.sync(QStringLiteral("open_new_win"), mOpenNewWin);
}
