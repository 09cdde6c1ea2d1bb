#pragma once

#include "DialogBase.h"

#include <QFileInfoList>

// Chooses a project of the earlier major version ZQ4 to import: one found in
// that version's data folder, a zip archive or a folder. Accepted once a
// path is chosen; the project manager opens it.
class MigrationPellion1Dialog : public DialogBase
{
    Q_OBJECT
public:
    explicit MigrationPellion1Dialog(QWidget *parent);

    // A folder (ending in "/" when picked with the folder dialog) or a zip file.
    QString selectedPath() const { return mSelectedPath; }

    // The earlier version's data folder, ending in "/".
    static QString findEarlierDataFolder();
    // The project folders of the data folder, in file-system order.
    static QFileInfoList listEarlierProjects(const QString &dataFolder);

public slots:
    void importSelectedProjectFolder(const QString &folder);
    void getFolderToImport();
    void getArchiveToImport();

private:
    void choose(const QString &path);

    QString mSelectedPath;
};
