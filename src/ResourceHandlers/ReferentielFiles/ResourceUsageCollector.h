#pragma once

#include <QStringList>

class BasePage;
class BaseSynchronizableObject;
class Project;

// Collects what the project's documents still use: the uids of the imported
// resources their references name, and the image collections of their
// galleries. Components feed it in collectResources.
class ResourceUsageCollector
{
public:
    explicit ResourceUsageCollector(Project *project);

    Project *project() const { return mProject; }
    // The page whose documents are being visited; null for the project document.
    BasePage *currentPage() const { return mCurrentPage; }
    void setCurrentPage(BasePage *page) { mCurrentPage = page; }

    // Notes the resource uid of the reference, when it has one.
    void visitResource(BaseSynchronizableObject *reference);
    // Notes an image collection in use, by its folder key.
    void addImageCollection(const QString &key);

    // The resource uids in report order (a uid reported twice appears twice).
    QStringList usedUuids() const { return mUsedUuids; }
    QStringList imageCollections() const { return mImageCollections; }

private:
    Project *mProject;
    BasePage *mCurrentPage = nullptr;
    QStringList mUsedUuids;
    QStringList mImageCollections;
};
