/*
 * Refreshes the picture usages of a document in two passes. The walk calls handle(), which gathers
 * the picture holders and notes whether any resource is lacking from the index; refresh() then
 * updates the holders, skipping those that name a lacking one.
 */
#include "SExplorerImagePage.h"

#include "InterfaceImageContenair.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebResourceSource.h"

namespace {

// Looks through an object for a resource the index lacks, changing nothing.
class LackingResourceFinder : public SExplorer
{
public:
    explicit LackingResourceFinder(ReferentielResourcesHandler *resources)
        : SExplorer(Visit::ReadsOnly), mResources(resources)
    {}

    void handle(Serializable *object) override
    {
        if (const WebResourceSource *source = mSources.cast(object))
            found = found || mResources->lacks(source->uuidRes());
    }

    bool found = false;

private:
    ReferentielResourcesHandler *mResources;
    ClassCastCache<WebResourceSource> mSources;
};

} // namespace

SExplorerImagePage::SExplorerImagePage(const QString &pageUid, QObject *project)
    : mPageUid(pageUid), mProject(project)
{
    if (auto *known = qobject_cast<Project *>(project))
        mResources = known->resourcesHandler();
}

void SExplorerImagePage::refresh(Serializable *document)
{
    mHolders.clear();
    mLackingMet = false;
    document->explore(this);
    // Updating starts only after the whole walk, because a lacking resource may be met after the
    // holder that names it. When none was met, the second look through each holder is saved.
    for (const auto &holder : qAsConst(mHolders)) {
        if (!mLackingMet || !namesLackingResource(holder.first))
            holder.second->updateImageUsages(this);
    }
    mHolders.clear();
}

void SExplorerImagePage::handle(Serializable *object)
{
    if (auto *container = mContainers.cast(object))
        mHolders.append({object, container});
    // The holder is added before this return, so holders are still gathered once a lacking
    // resource has been met.
    if (mLackingMet || !mResources)
        return;
    if (const WebResourceSource *source = mSources.cast(object))
        mLackingMet = mResources->lacks(source->uuidRes());
}

bool SExplorerImagePage::namesLackingResource(Serializable *object)
{
    LackingResourceFinder finder(mResources);
    object->explore(&finder);
    return finder.found;
}
