#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

class WebImageCollectionUsage;

// Writes the renditions of one collection usage from the pictures of the
// project's collection folder and records them under the usage's key.
class ImageCollectionGenerationObject : public BaseGenerableObject
{
public:
    // The usage lies in a page document of the project, which does not
    // change while the run lasts; not owned.
    explicit ImageCollectionGenerationObject(const WebImageCollectionUsage *usage);

    // Records the files only when every picture was written, so that a run
    // that failed on one is generated again by the next.
    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("ImageCollectionGenerationObject"); }

private:
    const WebImageCollectionUsage *mUsage;
};
