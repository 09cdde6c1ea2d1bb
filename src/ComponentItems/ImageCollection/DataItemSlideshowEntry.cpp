/*
 * Handles the uid that ties an entry to its picture file, and stores the entry. An entry needs its
 * uid before its path is asked for, since the uid is the last part of that path.
 */
#include "DataItemSlideshowEntry.h"

#include "HTMLUtils.h"
#include "Project/Project.h"
#include "SContext.h"

void DataItemSlideshowEntry::ensureUuid()
{
    // An existing uid is kept: replacing it would cut the entry off from its file.
    if (mUuid.isEmpty())
        mUuid = HTMLUtils::generateUUID();
}

QString DataItemSlideshowEntry::sourcePicturePath(const Project *project, const QString &collectionUuid) const
{
    return project->readableFilePath(project->subFolderPath(Project::FOLDER_PHOTOS) + collectionUuid +
                                     QLatin1Char('/') + mUuid);
}

void DataItemSlideshowEntry::sync()
{
    context().sync(QStringLiteral("link"), mLink);
    context().sync(QStringLiteral("uuid_entry"), mUuid);
    context().sync(QStringLiteral("smt_txt"), mText);
}
