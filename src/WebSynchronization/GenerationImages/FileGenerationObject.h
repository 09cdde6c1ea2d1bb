#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

class RefResourceFileEntry;

// Copies one project file into the site under its published path, recorded
// under the entry's update key as it was when the object was created.
class FileGenerationObject : public BaseGenerableObject
{
public:
    // The entry belongs to the project's resource referential, which does
    // not change while the run lasts.
    explicit FileGenerationObject(const RefResourceFileEntry *entry);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("FileGenerationObject"); }

private:
    const RefResourceFileEntry *mEntry;
};
