#include "ReferentielImageCollectionHandler.h"

#include "FileUtils.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"

#include <QDir>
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
    for (const QString &folder : collectionFolders()) {
        if (used.contains(folder))
            continue;
        const QString path = photos + folder;
        FileUtils::removeContentDirectory(path, true);
        FileUtils::removeEmptyDirs(path, false);
    }
}
