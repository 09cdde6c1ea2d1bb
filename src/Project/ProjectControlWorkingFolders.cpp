#include "ProjectControlWorkingFolders.h"

#include "SContext.h"

void ProjectControlWorkingFolders::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("images"), mImages);
    c.sync(QStringLiteral("files"), mFiles);
    c.sync(QStringLiteral("retrieve_images"), mRetrieveImages);
    c.sync(QStringLiteral("retrieve_files"), mRetrieveFiles);
}
