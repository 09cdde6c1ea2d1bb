#pragma once

#include "ApplicationUtils.h"
#include "FileUtils.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

// The names of the child elements of the document's root, in order: the
// keys a record is stored under.
inline QStringList rootElementNames(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList keys;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        keys << e.tagName();
    return keys;
}

// A generation test bench, all in temporary folders: the user's home (and
// so the sync root where previews and the www folder lie), the
// installation's site resource packs (two small packs of the bench's own),
// a local publication folder and a copy of the fixture project
// "tests/data/projects/e2e_site" (two languages, screens 320 and 960 and a
// virtual 1440, three pages, a layer, a picture and a file).
class GenerationTestBench
{
public:
    GenerationTestBench() : mFormerData(qgetenv("TRVO_DATA_DIR"))
    {
        qputenv("TRVO_DATA_DIR", mData.path().toUtf8());
        writePackFile("libs/lib.js", "var lib = 1;\n");
        writePackFile("libs/css/lib.css", "body{margin:0}\n");
        writePackFile("standard/css/std.css", "p{color:red}\n");
        writePackFile("standard/js/std.js", "var std = 1;\n");
        const QString fixture = QFINDTESTDATA("../data/projects/e2e_site");
        if (fixture.isEmpty() || !FileUtils::copyDir(fixture, projectFolder()))
            qWarning("cannot copy the fixture project");
    }
    ~GenerationTestBench() { qputenv("TRVO_DATA_DIR", mFormerData); }
    GenerationTestBench(const GenerationTestBench &) = delete;
    GenerationTestBench &operator=(const GenerationTestBench &) = delete;

    QString projectFolder() const { return mProject.path() + QLatin1Char('/'); }
    QString localFolder() const { return mLocal.path() + QLatin1Char('/'); }
    QString home() const { return mHome.path(); }

    // A file of a pack in the installation ("libs/..." or "standard/..."),
    // with the data folder's list of files, as the build writes both.
    bool writePackFile(const QString &relative, const QByteArray &content)
    {
        return FileUtils::writeFileContent(packPath(relative), content) && writeDataManifest();
    }
    bool removePackFile(const QString &relative)
    {
        return QFile::remove(packPath(relative)) && writeDataManifest();
    }

    // The project opened as the loading job opens it: loaded, its packs
    // signed, then announced loaded.
    std::unique_ptr<Project> open()
    {
        auto project = loadProject(projectFolder());
        if (project) {
            project->staticResourcesHandler()->computeSignaturePacks();
            emit project->loaded();
        }
        return project;
    }

    // The project opened, then generated once in preview; null when either
    // fails.
    std::unique_ptr<Project> openPreviewed()
    {
        auto project = open();
        SynchronizationProjectContext first;
        if (!project || !run(project.get(), 1, first))
            return nullptr;
        return project;
    }

    // The project publishing into the bench's local folder, as its
    // publication settings store it.
    static void publishLocally(Project *project, const QString &folder)
    {
        ProjectPublicationSettings &publication = project->projectData().publicationSettings();
        publication.setTypePublication(2);
        publication.localSettings().setLocalFolder(folder);
    }

    // One generation run of the type, as the publication job runs it.
    static bool run(Project *project, int type, SynchronizationProjectContext &context)
    {
        context.setGenerationType(type);
        ProjectLangSettings &languages = project->langSettings();
        context.setLanguages(languages, languages.activeLanguageCodes());
        return context.exec(project, AppSettings::instance(), nullptr);
    }

    static QStringList typeNames(const SynchronizationProjectContext &context)
    {
        QStringList names;
        for (const BaseGenerableObject *object : context.generationObjects())
            names << object->typeName();
        return names;
    }

private:
    QString packPath(const QString &relative) const
    {
        return mData.path() + QStringLiteral("/www/trvo_res/") + relative;
    }
    // Lists the files of the bench's data folder (ApplicationUtils::dataManifestName).
    bool writeDataManifest()
    {
        const QString manifest = ApplicationUtils::dataManifestName();
        QStringList files = FileUtils::listFilesInFileSystem(mData.path(), true);
        files.removeOne(manifest);
        return FileUtils::writeFileContent(mData.filePath(manifest), files.join(QLatin1Char('\n')).toUtf8());
    }

    ScopedHome mHome;
    QTemporaryDir mData;
    QTemporaryDir mProject;
    QTemporaryDir mLocal;
    QByteArray mFormerData;
};
