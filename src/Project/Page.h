#pragma once

#include "BasePage.h"

class PageData;

// The live object of a page of the site. Besides its own components it
// answers for those of the templates applied to it: the master template, the
// master bottom template, then its own layers.
class Page : public BasePage
{
    Q_OBJECT
public:
    using BasePage::BasePage;

    PageData *pageData() const;
    // The master, the master bottom (each when it exists), then every
    // template of the page's "template_uuids" in list order, except the
    // master, the master bottom and uids that name no template.
    QList<PageTemplate *> allTemplates() const;
    // allTemplates() without the master and the master bottom.
    QList<PageTemplate *> layers() const;
    PageTemplate *masterTemplate() const;
    PageTemplate *masterBottomTemplate() const;
    // The first layer of kind top, respectively bottom.
    PageTemplate *layer() const;
    PageTemplate *bottomLayer() const;
    bool isHomePage() const;
    // The templates' items first, in allTemplates order, then the page's own.
    bool putInScene(PageSceneContext &context) override;
    // Replaces the page's layers of the kind by the template (none when
    // null). Does not mark the page modified: the caller does.
    void setLayerOfKind(int layerKind, PageTemplate *layerTemplate);

protected:
    QList<PageTemplate *> appliedTemplates() const override { return allTemplates(); }

private:
    PageTemplate *firstLayerOfKind(int layerKind) const;
};
