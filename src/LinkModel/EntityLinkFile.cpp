#include "EntityLinkFile.h"

#include "SContext.h"

void EntityLinkFile::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("file"), mFile);
    c.sync(QStringLiteral("force_download"), mForceDownload);
}
