#include "ResourceUsageCollector.h"

#include "WebSynchronization/BaseSynchronizableObject.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

ResourceUsageCollector::ResourceUsageCollector(Project *project) : mProject(project) {}

void ResourceUsageCollector::setRenaming(bool on, const QMap<QString, QString> &table)
{
    mRenaming = on;
    mRenamingTable = table;
}

bool ResourceUsageCollector::visitResource(BaseSynchronizableObject *reference)
{
    if (!reference || reference->isUuidResEmpty())
        return false;
    if (mMode == MODE_FILES && !dynamic_cast<WebFileSource *>(reference))
        return false;
    mUsedUuids.append(reference->uuidRes());
    if (!mRenaming || !mRenamingTable.contains(reference->uuidRes()))
        return false;
    reference->setUuidRes(mRenamingTable.value(reference->uuidRes()));
    mChanged = true;
    return true;
}

void ResourceUsageCollector::addImageCollection(const QString &key)
{
    mImageCollections.append(key);
}

void ResourceUsageCollector::addImageCollection(const ImageCollectionReference &reference)
{
    mImageCollections.append(reference.key);
    mImageCollectionReferences.append(reference);
}
