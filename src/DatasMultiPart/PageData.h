#pragma once

#include "BasePageData.h"
#include "PagePropertiesDatas.h"

class Project;
class ProjectData;

// The document of a page of the site.
class PageData : public BasePageData
{
    S_OBJECT(PageData)
public:
    PagePropertiesDatas &properties() { return mPageProperties; }
    const PagePropertiesDatas &properties() const { return mPageProperties; }

    // Explores the page properties first, then the items.
    void exploreItems(SExplorerProject *explorer) override;
    // A search for the pages linking to a template layer counts this page
    // when it uses the layer; then the items' links.
    void exploreLinks(SExplorer *explorer) override;
    // Reports the background picture too.
    void collectResources(ResourceUsageCollector *collector) override;
    int kind() const override { return TYPE_PAGE; }

    bool isHomePage(const Project *project) const;
    // Whether the page is written as PHP in the language: asked for, under
    // restricted access, or holding PHP beginning code (its own or the project's).
    bool isPhpPage(const QString &lang, const ProjectData &projectData) const;
    QStringList templateUuids() const { return mPageProperties.templateUuids(); }
    void setTemplateUuids(const QStringList &uids) { mPageProperties.setTemplateUuids(uids); }

    void sync() override;

private:
    // Older documents kept the page's texts per language under "mlng".
    void readLegacyTexts();

    PagePropertiesDatas mPageProperties;
};
