/*
 * Locates the pack's files: both methods join the site folder and the pack's name, one to a full
 * path, the other relative to the data folder.
 */
#include "StaticWebResourcesPack.h"

#include "ApplicationUtils.h"
#include "Registry/GlobalConstants.h"

QString StaticWebResourcesPack::sourceFolder() const
{
    return ApplicationUtils::pathDatas() + GlobalConstants::WWW_FOLDER + mName;
}

QStringList StaticWebResourcesPack::missingFiles() const
{
    return ApplicationUtils::missingDataFiles(GlobalConstants::WWW_FOLDER + mName);
}
