#pragma once

#include <QFileInfoList>
#include <QWidget>

class ListProjectPellion1Widget;

// The projects found in the earlier version's data folder, one to pick for import.
class DetectOldProjectWidget : public QWidget
{
    Q_OBJECT
public:
    DetectOldProjectWidget(QWidget *parent, const QString &dataFolder);

    // Fills the list with the folders, in the order given.
    void setProjects(const QFileInfoList &folders);
    ListProjectPellion1Widget *list() const { return mList; }

signals:
    void folderSelectedToImport(const QString &folder);

public slots:
    void onImport();

private:
    ListProjectPellion1Widget *mList;
};
