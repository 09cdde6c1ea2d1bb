#pragma once

#include "StaticWebResourcesPack.h"
#include "WebSynchronization/BaseGenerableObject.h"

// Copies one static resource pack of the installation into the generated
// site, under the pack's update key.
class StaticResourceGenerationObject : public BaseGenerableObject
{
public:
    explicit StaticResourceGenerationObject(const StaticWebResourcesPack &pack)
        : BaseGenerableObject(pack.updateKey()), mPack(pack)
    {}

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("StaticResourceGenerationObject"); }

private:
    StaticWebResourcesPack mPack;
};
