#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Project;

// Process-wide holder of the open project. Everything reaches the open project
// through it and listens to its signals rather than to the project's, so that
// connections survive a change of project. Owns the open project.
class ProjectProxyGlobal : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, with the application object as parent.
    static ProjectProxyGlobal *instance();
    static Project *currentProject();

    // Stores the project and relays its signals through the proxy's own.
    void setCurrentProject(Project *project);

signals:
    void loaded();
    void screenSettingsChanged();
    void langSettingsChanged();

private:
    explicit ProjectProxyGlobal(QObject *parent);

    QPointer<Project> mProject;
};
