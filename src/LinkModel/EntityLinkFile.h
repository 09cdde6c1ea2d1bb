#pragma once

#include "LinkModel/EntityLinkBase.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

// Target of a link to a file of the project, downloaded or opened.
class EntityLinkFile : public EntityLinkBase
{
    S_OBJECT(EntityLinkFile)
public:
    WebFileSource &file() { return mFile; }
    const WebFileSource &file() const { return mFile; }
    bool forceDownload() const { return mForceDownload; }
    void setForceDownload(bool force) { mForceDownload = force; }

    void sync() override;

private:
    WebFileSource mFile;
    bool mForceDownload = true;
};
