#pragma once

#include <QCoreApplication>
#include <QString>

class ProjectFolderCheckStatus;

// What a folder holds before the project manager opens it: a project of this
// program, a Mosslat project (which can be migrated), a site of the earlier
// major version ZQ4, or nothing usable. The checks report through the status
// and never log.
class CheckingTrvoProjectManager
{
    Q_DECLARE_TR_FUNCTIONS(CheckingTrvoProjectManager)
public:
    // The folder exists and holds a project file of this program.
    static bool checkProjectFolder(ProjectFolderCheckStatus &status);
    static bool checkProjectFile(ProjectFolderCheckStatus &status);
    // The folder exists and holds a Mosslat project file.
    static bool checkMosslatProjectFolder(ProjectFolderCheckStatus &status);
    static bool checkMosslatProjectFile(ProjectFolderCheckStatus &status);
    // The folder exists and holds a ZQ4 site: "web_project.xml" in the folder,
    // in "site_1/" or in "web_sites/site_1/" (the first found); the project
    // folder is the one holding the file, the project name the folder's own.
    // A missing folder leaves the status untouched.
    static bool checkZq4ProjectFolder(ProjectFolderCheckStatus &status);

private:
    // Sets the project folder and name when the cleaned input folder holds
    // the file.
    static bool findProjectFile(ProjectFolderCheckStatus &status, const QString &fileName);
};
