#pragma once

#include "Project/ProjectData.h"

#include <QObject>
#include <QString>

// The open project: its folder and its project document.
class Project : public QObject
{
    Q_OBJECT
public:
    Project(QObject *parent, const QString &folderPath);
    ~Project() override;

    QString folderPath() const { return mFolderPath; }
    ProjectData &projectData() { return mData; }
    const ProjectData &projectData() const { return mData; }
    ProjectLangSettings &langSettings() { return mData.langSettings(); }

signals:
    void loaded();
    void screenSettingsChanged();
    void langSettingsChanged();

private:
    QString mFolderPath;
    ProjectData mData;
};
