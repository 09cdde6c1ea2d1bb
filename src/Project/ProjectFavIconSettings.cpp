#include "ProjectFavIconSettings.h"

#include "ImageProcessor/ImageFileType.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SContext.h"

namespace {

// The size of the published favicon: the size of the largest touch icons.
const QSize FAVICON_PUBLISHED_SIZE(180, 180);

} // namespace

void ProjectFavIconSettings::prepareUsage(Project *project)
{
    mFaviconUsage.clear();
    const QString uid = mFavicon.uuidRes();
    if (uid.isEmpty() || !project)
        return;
    const RefResourceFileEntry *entry = project->resourcesHandler()->findFile(uid);
    if (!entry)
        return;
    mFaviconUsage.setSrc(uid);
    mFaviconUsage.setSize(isSvgFile(entry->localFilePath(project)) ? QSize(-1, -1) : FAVICON_PUBLISHED_SIZE);
}

void ProjectFavIconSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("favicon"), mFavicon);
    c.sync(QStringLiteral("favicon_usage"), mFaviconUsage);
}
