#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// The project picture used as the site's favicon, and how it is published.
class ProjectFavIconSettings : public Serializable
{
    S_OBJECT(ProjectFavIconSettings)
public:
    WebImageSource &favicon() { return mFavicon; }
    WebImageUsage &faviconUsage() { return mFaviconUsage; }

    void sync() override;

private:
    WebImageSource mFavicon;
    WebImageUsage mFaviconUsage;
};
