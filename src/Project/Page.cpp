/*
 * Works out which templates apply to a page and puts them into the scene ahead of the page's own
 * items. The list is built anew on each call from the page's stored uids and the project's two
 * masters. Searches by layer kind go through that list without the masters, while a change of
 * layer is written to the uid list in the page's document.
 */
#include "Page.h"

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "Project/PageSceneContext.h"
#include "Project/PageSceneInterface.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"

PageData *Page::pageData() const
{
    // The unchecked cast relies on Project creating a Page only for a document of kind TYPE_PAGE.
    return static_cast<PageData *>(BasePage::pageData());
}

QList<PageTemplate *> Page::allTemplates() const
{
    QList<PageTemplate *> templates;
    PageTemplate *master = masterTemplate();
    PageTemplate *masterBottom = masterBottomTemplate();
    if (master)
        templates.append(master);
    if (masterBottom)
        templates.append(masterBottom);
    for (const QString &uid : pageData()->templateUuids()) {
        PageTemplate *layer = project()->findTemplate(uid);
        if (layer && layer != master && layer != masterBottom)
            templates.append(layer);
    }
    return templates;
}

QList<PageTemplate *> Page::layers() const
{
    QList<PageTemplate *> templates = allTemplates();
    templates.removeAll(masterTemplate());
    templates.removeAll(masterBottomTemplate());
    return templates;
}

PageTemplate *Page::masterTemplate() const
{
    return project()->masterTemplate();
}

PageTemplate *Page::masterBottomTemplate() const
{
    return project()->masterBottomTemplate();
}

PageTemplate *Page::layer() const
{
    return firstLayerOfKind(PageTemplateData::LAYER_TOP);
}

PageTemplate *Page::bottomLayer() const
{
    return firstLayerOfKind(PageTemplateData::LAYER_BOTTOM);
}

PageTemplate *Page::firstLayerOfKind(int layerKind) const
{
    for (PageTemplate *candidate : layers()) {
        if (candidate->layerKind() == layerKind)
            return candidate;
    }
    return nullptr;
}

bool Page::isHomePage() const
{
    return project()->homePage() == this;
}

void Page::setLayerOfKind(int layerKind, PageTemplate *layerTemplate)
{
    // Works on a copy, so an unchanged list is not written back. With top layers A and B and
    // bottom layer C stored as A, C, B, setting the top layer to D gives C, D. Uids that name no
    // template stay.
    QStringList uids = pageData()->templateUuids();
    for (const PageTemplate *applied : allTemplates()) {
        if (applied->layerKind() == layerKind)
            uids.removeAll(applied->uid());
    }
    if (layerTemplate && !uids.contains(layerTemplate->uid()))
        uids.append(layerTemplate->uid());
    if (uids != pageData()->templateUuids())
        pageData()->setTemplateUuids(uids);
}

bool Page::putInScene(PageSceneContext &context)
{
    for (PageTemplate *layerTemplate : allTemplates()) {
        context.layer = layerTemplate;
        layerTemplate->putInScene(context);
    }
    // The templates left themselves in the context; the page must take their place before its own
    // items are placed.
    context.layer = this;
    BasePage::putInScene(context);
    if (context.scene)
        context.scene->placePageDocumentItems(context, pageData());
    return true;
}
