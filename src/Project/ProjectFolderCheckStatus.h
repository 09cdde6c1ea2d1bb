#pragma once

#include <QString>

// What a folder check found: whether the folder exists and holds a project,
// the project's folder (clean, ending with "/"), name and kind ("trvo" for
// this program, "quor" for a Mosslat project), or why the check failed.
class ProjectFolderCheckStatus
{
public:
    ProjectFolderCheckStatus() = default;
    explicit ProjectFolderCheckStatus(const QString &inputPath) : mInputPath(inputPath) {}

    QString inputPath() const { return mInputPath; }
    bool isValid() const { return mValid; }
    bool folderExists() const { return mFolderExists; }
    void setFolderExists(bool exists) { mFolderExists = exists; }
    QString projectFolder() const { return mProjectFolder; }
    // Also marks the status valid.
    void setProjectFolder(const QString &folder)
    {
        mProjectFolder = folder;
        mValid = true;
    }
    QString errorMessage() const { return mErrorMessage; }
    void setErrorMessage(const QString &message) { mErrorMessage = message; }
    QString projectName() const { return mProjectName; }
    void setProjectName(const QString &name) { mProjectName = name; }
    QString projectKind() const { return mProjectKind; }
    void setProjectKind(const QString &kind) { mProjectKind = kind; }

private:
    QString mInputPath;
    bool mValid = false;
    bool mFolderExists = false;
    QString mProjectFolder;
    QString mErrorMessage;
    QString mProjectName;
    QString mProjectKind;
};
