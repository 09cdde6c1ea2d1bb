#pragma once

#include "MigrationXmlDocument.h"
#include "Zq4VirtualDirReader.h"

#include <QList>

class MigrationZq4MainProcess;
class Project;
class ScreenResponsive;

// Reads "web_project.xml" of an old site into the new project: the
// languages, and the two virtual-directory files. Holds the new project
// (owned by the process).
class Zq4ProjectReader
{
public:
    // False when the project file cannot be read; error then names it.
    bool readProjectFile(MigrationZq4MainProcess *process, QString *error);

    void setProject(Project *project) { mProject = project; }
    Project *project() const { return mProject; }
    MigrationZq4MainProcess *process() const { return mProcess; }
    bool isMultilingual() const { return mMultilingual; }
    QList<ScreenResponsive> workScreens() const;
    // The file name of the home page.
    QString homeFileName()
    {
        return mDocument.stringValue(QStringLiteral("web_project/project_context/home_page/ref"));
    }

    const Zq4VirtualDirReader &pagesDirectory() const { return mPagesDirectory; }
    const Zq4VirtualDirReader &templatesDirectory() const { return mTemplatesDirectory; }

private:
    void readLanguages();

    MigrationXmlDocument mDocument;
    Project *mProject = nullptr;
    MigrationZq4MainProcess *mProcess = nullptr;
    bool mMultilingual = false;
    Zq4VirtualDirReader mPagesDirectory;
    Zq4VirtualDirReader mTemplatesDirectory;
};
