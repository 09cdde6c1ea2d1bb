#pragma once

#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "Project/PageSceneContext.h"

// Appends the component to the document, which owns it, and places its page
// item on the scene as a page load places it; the document must outlive the
// scene's items.
inline PageItem *placeComponent(Scene *scene, BasePageData *document, DataItemBase *component)
{
    document->items().append(component);
    auto *item = new PageItem;
    item->setData(component);
    item->pageContext().setPage(document, ItemPageContext::LAYER_PAGE);
    PageSceneContext context;
    context.scene = scene;
    item->addToScene(context);
    return item;
}
