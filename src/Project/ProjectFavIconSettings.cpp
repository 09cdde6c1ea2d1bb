#include "ProjectFavIconSettings.h"

#include "SContext.h"

namespace {

// The size of the published favicon: the size of the largest touch icons.
const QSize FAVICON_PUBLISHED_SIZE(180, 180);

} // namespace

void ProjectFavIconSettings::prepareUsage(Project *project)
{
    mFaviconUsage.prepareFixedSize(project, mFavicon.uuidRes(), FAVICON_PUBLISHED_SIZE);
}

void ProjectFavIconSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("favicon"), mFavicon);
    c.sync(QStringLiteral("favicon_usage"), mFaviconUsage);
}
