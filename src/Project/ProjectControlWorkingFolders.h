#pragma once

#include "Serializable.h"

// The folders in which the project's file dialogs open, and into which
// pictures and files taken back from components are saved.
class ProjectControlWorkingFolders : public Serializable
{
    S_OBJECT(ProjectControlWorkingFolders)
public:
    void setImagesFolder(const QString &folder) { mImages = folder; }
    void setFilesFolder(const QString &folder) { mFiles = folder; }
    void setRetrieveImagesFolder(const QString &folder) { mRetrieveImages = folder; }
    void setRetrieveFilesFolder(const QString &folder) { mRetrieveFiles = folder; }

    void sync() override;

private:
    QString mImages;
    QString mFiles;
    QString mRetrieveImages;
    QString mRetrieveFiles;
};
