#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

class PageSyncInstanceMultilangIndex;

// Writes the root "index.html" of a multilingual site whose languages all
// lie in folders of their own: a page that links every language's home page
// and, when the project asks for it, sends the visitor at once to the one
// of the browser's language. Any other site gets no such page, and one
// written before is removed.
class PageGenerationObjectMultilangIndex : public BaseGenerableObject
{
public:
    // The instance lives in the project document; not owned.
    explicit PageGenerationObjectMultilangIndex(PageSyncInstanceMultilangIndex *instance);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("PageGenerationObjectMultilangIndex"); }

    // The page's path from the site root.
    static QString filePath() { return QStringLiteral("index.html"); }

private:
    PageSyncInstanceMultilangIndex *mInstance;
};
