/*
 * Links a frame's data to its handle on the scene. Position and size are read from the data at
 * each call, and painting is handed to the data's own renderer through the scene's shared context.
 * Data that is absent or of another type gives a null frame, which each user of it here checks.
 */
#include "FrameExtensibleItem.h"

#include "DatasMultiPart/DataFrameExtensible.h"
#include "EditorPixel/ItemRenderer.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/Scene.h"

FrameExtensibleItem::FrameExtensibleItem()
{
    setZValue(1000);
}

DataFrameExtensible *FrameExtensibleItem::frame() const
{
    return dynamic_cast<DataFrameExtensible *>(data());
}

DataResponsiveVerticalComp *FrameExtensibleItem::verticalRecord(const ScreenResponsive &screen) const
{
    DataFrameExtensible *data = frame();
    if (!data)
        return nullptr;
    // An invalid screen, the default argument, means the page's current one.
    return data->verticalData(ScreenKey(screen.isValid() ? screen : pageContext().screenKey().screen()));
}

QSize FrameExtensibleItem::handleSize() const
{
    const DataFrameExtensible *data = frame();
    return data ? data->handleSize() : QSize(15, 15);
}

QRectF FrameExtensibleItem::boundingRectAt(const QPointF &position) const
{
    return QRectF(position.x(), position.y() - 1, 1, 1);
}

double FrameExtensibleItem::handleY(const DataResponsiveVerticalComp &record) const
{
    return int(record.verticalPos());
}

void FrameExtensibleItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    Scene *scene = editorScene();
    DataFrameExtensible *data = frame();
    ItemRenderer *renderer = data ? data->renderer() : nullptr;
    if (!scene || !renderer || !scene->isProjectOpen())
        return;
    RendererContext *context = scene->rendererContext();
    // The renderer finds its item only through this context, so it is set just before the call and
    // cleared after it, leaving no stale item for a later user.
    context->setItem(this);
    renderer->render(painter, context);
    context->setItem(nullptr);
}
