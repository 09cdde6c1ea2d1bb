#include "SExplorerImagePage.h"

#include "InterfaceImageContenair.h"

SExplorerImagePage::SExplorerImagePage(const QString &pageUid, QObject *project)
    : mPageUid(pageUid), mProject(project)
{}

void SExplorerImagePage::handle(Serializable *object)
{
    if (auto *container = mContainers.cast(object))
        container->updateImageUsages(this);
}
