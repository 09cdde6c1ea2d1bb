#include "EditorHooks.h"

#include "ResourceHandlers/ReferentielFiles/ResourceImportJob.h"

namespace {

EditorHooks::CurrentPage &currentPageHook()
{
    static EditorHooks::CurrentPage hook;
    return hook;
}

EditorHooks::ImportResources &importResourcesHook()
{
    static EditorHooks::ImportResources hook;
    return hook;
}

} // namespace

void EditorHooks::setCurrentPageHook(CurrentPage hook)
{
    currentPageHook() = std::move(hook);
}

void EditorHooks::setImportResourcesHook(ImportResources hook)
{
    importResourcesHook() = std::move(hook);
}

BasePage *EditorHooks::currentPage()
{
    return currentPageHook() ? currentPageHook()() : nullptr;
}

bool EditorHooks::importResources(Project *project, int type, const QStringList &sources,
                                  QList<ResourceAddedStatus> *results)
{
    if (importResourcesHook())
        return importResourcesHook()(project, type, sources, results);
    QVariantMap map = ResourceImportJob::jobMap(project, type, sources);
    ResourceImportJob::resourceImporterWorker(map, nullptr);
    *results = ResourceImportJob::results(map);
    return true;
}
