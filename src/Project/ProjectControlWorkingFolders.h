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

    // The folders, ending with "/" unless empty.
    QString imagesFolder() const;
    QString filesFolder() const;
    // Where a picture taken back from a component is saved: the system's
    // pictures folder when none was chosen.
    QString retrieveImagesFolder() const;

    void sync() override;

private:
    QString mImages;
    QString mFiles;
    QString mRetrieveImages;
    QString mRetrieveFiles;
};
