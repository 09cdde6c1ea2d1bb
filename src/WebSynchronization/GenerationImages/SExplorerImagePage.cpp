#include "SExplorerImagePage.h"

#include "InterfaceImageContenair.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

SExplorerImagePage::SExplorerImagePage(const QString &pageUid, QObject *project)
    : mPageUid(pageUid), mProject(project)
{
    auto *known = qobject_cast<Project *>(project);
    mIndexUnread = known && !known->resourcesHandler()->unreadIndexReason().isEmpty();
}

void SExplorerImagePage::handle(Serializable *object)
{
    if (mIndexUnread)
        return;
    if (auto *container = mContainers.cast(object))
        container->updateImageUsages(this);
}
