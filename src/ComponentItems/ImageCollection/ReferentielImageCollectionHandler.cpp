/*
 * Lists the collection folders on disk and deletes those that the project no longer refers to. The
 * references are gathered afresh on each clean-up by sending a collector through the project's
 * resource usages. A usage that this visit does not report would therefore cost its collection
 * folder.
 */
#include "ReferentielImageCollectionHandler.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

ReferentielImageCollectionHandler::ReferentielImageCollectionHandler(Project *project)
    : QObject(project), mProject(project)
{}

QStringList ReferentielImageCollectionHandler::collectionFolders() const
{
    return QDir(mProject->subFolderPath(Project::FOLDER_PHOTOS)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

void ReferentielImageCollectionHandler::removeUnusedCollections()
{
    ResourceUsageCollector collector(mProject);
    mProject->visitResourceUsages(&collector);
    const QStringList usedList = collector.imageCollections();
    const QSet<QString> used(usedList.cbegin(), usedList.cend());
    const QString photos = mProject->subFolderPath(Project::FOLDER_PHOTOS);
    // Each folder is handled on its own: one that fails the check is logged and kept, and the loop
    // goes on.
    for (const QString &folder : collectionFolders()) {
        if (used.contains(folder))
            continue;
        const QString path = photos + folder;
        // A link is removed as a link: what it leads to may be another
        // collection, or lie outside the project.
        const bool link = QFileInfo(path).isSymLink();
        QString reason;
        // For a link the folder that holds it is checked, not its target: a link inside the
        // project that leads outside can still be removed.
        if (!FileUtils::checkInsideFolder(link ? QFileInfo(path).path() : path, mProject->folderPath(),
                                          &reason)) {
            LOG_RECORD(LogRecord::Failure) << "Unused collection kept: " << reason;
        } else if (link) {
            QFile::remove(path);
        } else {
            // The content goes first, then the emptied folder itself.
            FileUtils::removeContentDirectory(path, true);
            FileUtils::removeEmptyDirs(path, false);
        }
    }
}
