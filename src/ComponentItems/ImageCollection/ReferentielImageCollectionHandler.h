#pragma once

#include <QObject>
#include <QStringList>

class Project;

// The image-collection folders of the project: one sub-folder of "photos/"
// per gallery or slideshow collection, named by its key. Child of the project.
class ReferentielImageCollectionHandler : public QObject
{
    Q_OBJECT
public:
    explicit ReferentielImageCollectionHandler(Project *project);

    // The names of the sub-folders of "photos/", in no particular order.
    QStringList collectionFolders() const;
    // Deletes the collection folders that no component of the project uses;
    // a link among them is removed, never followed, and nothing outside the
    // project folder is touched.
    void removeUnusedCollections();

private:
    Project *mProject;
};
