#pragma once

#include "Dialog.h"

class FileGetter;
class Project;
class ResourceUsageCollector;
class ResourcesFilesListWidget;

// The files of the open project: replaces a file everywhere it is used by
// another one from disk, removes a file from the project, and serves to
// pick one (the preselected file is marked; an empty uid preselects none).
class ResourcesFilesDialog : public Dialog
{
    Q_OBJECT
public:
    ResourcesFilesDialog(QWidget *parent, const QString &preselectedUid);

    // The uid of the selected row, else the preselected one.
    QString selectedUuid() const;

public slots:
    void refresh();
    // Asks, then clears every reference to the selected file and removes it
    // from the project.
    void onRemoveFile();
    // Lets the user choose the file that replaces the selected one.
    void onEditFile();
    // Gives the references to the selected file the uid of the new one,
    // then removes the selected file from the project.
    void changeUuidFile(const QString &uid);

private:
    // Passes the collector over the project, files only, renaming the
    // references to the uid, then saves the pages it changed; false when a
    // page could not be saved.
    bool renameReferences(const QString &uid, const QString &newUid);

    Project *mProject;
    QString mPreselectedUid;
    ResourcesFilesListWidget *mList;
    FileGetter *mGetter;
};
