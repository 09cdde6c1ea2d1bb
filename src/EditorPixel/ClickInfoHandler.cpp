/*
 * Walks down the items under a left click and flashes the layer label of the topmost one found
 * above the current page's own items. With no such item it returns false and shows nothing.
 */
#include "ClickInfoHandler.h"

#include "EditorPixel/FlashInfoHandler.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/Scene.h"

#include <QGraphicsSceneMouseEvent>

bool ClickInfoHandler::notifyTemplateClick(Scene *scene, QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const QList<GraphicsItemEditor *> list = itemsAboveCurrentPage(scene, event);
    if (list.isEmpty())
        return false;
    FlashInfoHandler::instance()->flash(
        tr("Clicked element is on %1").arg(list.first()->pageContext().layerLabel()));
    return true;
}

QList<GraphicsItemEditor *> ClickInfoHandler::itemsAboveCurrentPage(Scene *scene,
                                                                    QGraphicsSceneMouseEvent *event)
{
    QList<GraphicsItemEditor *> list;
    for (QGraphicsItem *item :
         scene->items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto *editorItem = dynamic_cast<GraphicsItemEditor *>(item);
        if (!editorItem)
            continue;
        // Items arrive topmost first, so stopping here ignores layers beneath the page's own item:
        // a stack of template, page, template yields only the first.
        if (editorItem->belongsToCurrentPage())
            break;
        list << editorItem;
    }
    return list;
}
