#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

#include <QList>

class FullTextIndexSyncInstance;
class Page;
class Project;

// Writes the search index file of one language of the site: the searchable
// pages (neither kept from search engines, nor protected, nor under
// construction) with their titles and addresses, every word of their
// indexes and of their templates' indexes, and for each word the pages
// holding it. The text is JSON, its strings
// escaped so that no title, address or word can break it.
class ProjectSearchFullTextGenerationObject : public BaseGenerableObject
{
public:
    // The instance lives in the project document; not owned.
    explicit ProjectSearchFullTextGenerationObject(FullTextIndexSyncInstance *instance);

    // The pages the search index holds, in the project's order.
    static QList<Page *> searchablePages(const Project *project);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("ProjectSearchFullTextGenerationObject"); }

private:
    FullTextIndexSyncInstance *mInstance;
};
