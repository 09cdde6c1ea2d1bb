#pragma once

#include <QObject>

class Project;

// The project's referential of imported pictures and files, kept in the
// "resources/" folder and indexed by "resources.xml". Child of the project.
class ReferentielResourcesHandler : public QObject
{
    Q_OBJECT
public:
    explicit ReferentielResourcesHandler(Project *project);

    // The index file: the project's "resources/" folder + "resources.xml".
    QString resourcesXmlPath() const;
    // Removes the resources that nothing in the project uses any more.
    void removeUnusedResources();

private:
    Project *mProject;
};
