#pragma once

#include "Project/Project.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

inline bool writePicture(const QString &path, const QSize &size, const QColor &color = Qt::red)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture.save(path);
}

// A project folder with a source folder beside it, loaded as the proxy does.
struct ResourceFixture
{
    ResourceFixture()
    {
        project = loadProject(projectFolder(dir));
        if (project)
            emit project->loaded();
    }
    ReferentielResourcesHandler *handler() const { return project->resourcesHandler(); }
    // A file of the source folder with the content; its path.
    QString source(const QString &name, const QByteArray &content)
    {
        const QString path = sources.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        return writeFile(path, content) ? path : QString();
    }
    QString picture(const QString &name, const QSize &size = QSize(40, 30), const QColor &color = Qt::red)
    {
        const QString path = sources.filePath(name);
        return writePicture(path, size, color) ? path : QString();
    }
    QString storedPath(const QString &uid) const
    {
        return project->subFolderPath(Project::FOLDER_RESOURCES) + uid;
    }
    // Reads the index again from its file, as the project's load does.
    void reload() { handler()->onProjectLoad(); }

    QTemporaryDir dir;
    QTemporaryDir sources;
    std::unique_ptr<Project> project;
};
