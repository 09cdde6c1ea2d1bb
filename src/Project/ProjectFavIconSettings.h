#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

class Project;

// The project picture used as the site's favicon, and how it is published.
class ProjectFavIconSettings : public Serializable
{
    S_OBJECT(ProjectFavIconSettings)
public:
    WebImageSource &favicon() { return mFavicon; }
    WebImageUsage &faviconUsage() { return mFaviconUsage; }

    // Recomputes the usage from the favicon: none when the picture is not in
    // the project's resources, no size for an SVG picture, else 180 x 180.
    void prepareUsage(Project *project);

    void sync() override;

private:
    WebImageSource mFavicon;
    WebImageUsage mFaviconUsage;
};
