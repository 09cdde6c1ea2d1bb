#pragma once

#include "GenerationTestBench.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <functional>

// Adds entries to the resource index of the project folder, as a "resources.xml"
// edited by hand would hold them: of the type, one per publication name,
// with the uids "bad0", "bad1"... and the update keys "key0", "key1"...,
// each stored with the content. False when they cannot be written.
inline bool addIndexEntriesByHand(const QString &folder, int type, const QStringList &names,
                                  const QByteArray &content)
{
    const QString resources = folder + "resources/";
    QByteArray entries;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray uid = "bad" + QByteArray::number(i);
        if (!FileUtils::writeFileContent(resources + QString::fromLatin1(uid), content))
            return false;
        entries += "<ITEM><KEY>" + uid + "</KEY><VAL uid=\"" + uid + "\"><type>" + QByteArray::number(type) +
                   "</type><pub_name>" + names.at(i).toUtf8() + "</pub_name><uuid_update>key" +
                   QByteArray::number(i) + "</uuid_update></VAL></ITEM>";
    }
    const QString indexPath = resources + "resources.xml";
    QString error;
    QByteArray index = FileUtils::readFileContent(indexPath, &error);
    if (!error.isEmpty() || !index.contains(" </files>"))
        return false;
    index.replace(" </files>", entries + " </files>");
    return FileUtils::writeFileContent(indexPath, index);
}

// The generation bench's fixture project, opened as the loading job opens
// it and publishing into the bench's local folder, whose site lies in
// "site".
class LocalSite
{
public:
    // The hook, when given, changes the project's folder before the project
    // is opened; the project stays null when it fails.
    explicit LocalSite(const std::function<bool(const QString &folder)> &beforeOpening = {})
        : project(open(bench, beforeOpening))
    {
        if (!project)
            return;
        GenerationTestBench::publishLocally(project.get(), bench.localFolder());
        site = project->generationFolderPath(Project::GENERATION_LOCAL);
    }

    ReferentielResourcesHandler *resources() const { return project->resourcesHandler(); }
    // Imports the file of the type as the resource import imports it; its uid.
    QString importResource(const QString &path, int type)
    {
        const ResourceAddedStatus status = resources()->add(type, path, {});
        resources()->save();
        return status.uid();
    }
    QString storedPath(const QString &uid) const
    {
        return resources()->findFile(uid)->localFilePath(project.get());
    }

    // One local publication run.
    bool run(SynchronizationProjectContext &context)
    {
        return GenerationTestBench::run(project.get(), Project::GENERATION_LOCAL, context);
    }
    LoggerSynchronization *log() const { return project->syncLogger(Project::GENERATION_LOCAL); }

    GenerationTestBench bench;
    std::unique_ptr<Project> project;
    QString site;

private:
    static std::unique_ptr<Project> open(GenerationTestBench &bench,
                                         const std::function<bool(const QString &folder)> &beforeOpening)
    {
        if (beforeOpening && !beforeOpening(bench.projectFolder()))
            return nullptr;
        return bench.open();
    }
};
