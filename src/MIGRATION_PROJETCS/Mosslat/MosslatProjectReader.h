#pragma once

#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"

#include <QStringList>

class Project;

// Reads "project.xml" of a Mosslat project into the in-memory project: its
// work screens, from the three link flags of the screen properties.
class MosslatProjectReader
{
public:
    explicit MosslatProjectReader(Project *project) : mProject(project) {}

    // Reads the file of the source folder; a file that cannot be read is
    // logged and gives no work screen. Always true.
    bool read(const QString &sourceFolder);

    // The work screen formats the link flags stand for.
    static QStringList formatsOfLinks(bool link1, bool link2, bool link3);

private:
    MigrationXmlDocument mDocument;
    Project *mProject;
};
