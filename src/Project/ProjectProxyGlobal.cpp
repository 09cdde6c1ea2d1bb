#include "ProjectProxyGlobal.h"

#include "Project/Project.h"

#include <QCoreApplication>

ProjectProxyGlobal::ProjectProxyGlobal(QObject *parent) : QObject(parent) {}

ProjectProxyGlobal *ProjectProxyGlobal::instance()
{
    static QPointer<ProjectProxyGlobal> proxy;
    if (!proxy)
        proxy = new ProjectProxyGlobal(QCoreApplication::instance());
    return proxy;
}

Project *ProjectProxyGlobal::currentProject()
{
    return instance()->mProject;
}

void ProjectProxyGlobal::setCurrentProject(Project *project)
{
    mProject = project;
    if (!project)
        return;
    connect(project, &Project::loaded, this, &ProjectProxyGlobal::loaded, Qt::UniqueConnection);
    connect(project, &Project::screenSettingsChanged, this, &ProjectProxyGlobal::screenSettingsChanged,
            Qt::UniqueConnection);
    connect(project, &Project::langSettingsChanged, this, &ProjectProxyGlobal::langSettingsChanged,
            Qt::UniqueConnection);
}
