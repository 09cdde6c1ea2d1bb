/*
 * Keeps the chosen folders as they were set and adds the final slash only when one is read, so the
 * document holds the user's own text.
 */
#include "ProjectControlWorkingFolders.h"

#include "ApplicationUtils.h"
#include "SContext.h"

namespace {

QString workingFolderWithSlash(const QString &folder)
{
    // An empty folder stays empty, since adding a slash would turn "not chosen" into the root
    // folder; "/home/a" becomes "/home/a/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

QString ProjectControlWorkingFolders::imagesFolder() const
{
    return workingFolderWithSlash(mImages);
}

QString ProjectControlWorkingFolders::filesFolder() const
{
    return workingFolderWithSlash(mFiles);
}

QString ProjectControlWorkingFolders::retrieveImagesFolder() const
{
    return mRetrieveImages.isEmpty() ? ApplicationUtils::pathImages() : workingFolderWithSlash(mRetrieveImages);
}

void ProjectControlWorkingFolders::sync()
{
    Serializable::sync();
    SContext &c = context();
    // These names are the document's format: renaming one loses the folder stored in existing
    // projects.
    c.sync(QStringLiteral("images"), mImages);
    c.sync(QStringLiteral("files"), mFiles);
    c.sync(QStringLiteral("retrieve_images"), mRetrieveImages);
    c.sync(QStringLiteral("retrieve_files"), mRetrieveFiles);
}
