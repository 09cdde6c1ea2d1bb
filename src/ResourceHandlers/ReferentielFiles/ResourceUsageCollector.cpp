#include "ResourceUsageCollector.h"

#include "WebSynchronization/BaseSynchronizableObject.h"

ResourceUsageCollector::ResourceUsageCollector(Project *project) : mProject(project) {}

void ResourceUsageCollector::visitResource(BaseSynchronizableObject *reference)
{
    if (reference && !reference->isUuidResEmpty())
        mUsedUuids.append(reference->uuidRes());
}

void ResourceUsageCollector::addImageCollection(const QString &key)
{
    mImageCollections.append(key);
}
