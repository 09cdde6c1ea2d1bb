#include "ProjectFavIconSettings.h"

#include "SContext.h"

void ProjectFavIconSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("favicon"), mFavicon);
    c.sync(QStringLiteral("favicon_usage"), mFaviconUsage);
}
