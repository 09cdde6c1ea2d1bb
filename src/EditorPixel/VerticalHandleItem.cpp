/*
 * Keeps a margin handle in step with the vertical position in its record, in both directions.
 * Loading places the handle from the record, and storing writes the handle's page height back. A
 * user's drag passes through itemChange, which limits the position and then pushes a move command.
 * Placement by code is silent or marked programmatic, so it pushes none.
 */
#include "VerticalHandleItem.h"

#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "Project/PageSceneContext.h"

#include <QCursor>

VerticalHandleItem::VerticalHandleItem()
{
    // Qt reports position changes to itemChange just when ItemSendsGeometryChanges is set;
    // dragging relies on it for the limits and the undo step.
    setFlags(ItemIgnoresTransformations | ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges |
             ItemSendsScenePositionChanges);
    setCursor(Qt::PointingHandCursor);
    setPen(Qt::NoPen);
}

int VerticalHandleItem::handleX() const
{
    // A width of 20 gives -10 - 5 = -15; the division drops a half, so 21 gives -15 too.
    return -(handleSize().width() / 2) - 5;
}

void VerticalHandleItem::placeHandle(double y)
{
    Scene *scene = editorScene();
    if (!scene)
        return;
    setPosSilently(scene->mapFromPage(QPointF(handleX(), y)));
    setCentredRectSilently(QRectF(QPointF(0, 0), handleSize()));
}

double VerticalHandleItem::handleY(const DataResponsiveVerticalComp &record) const
{
    return record.verticalPos();
}

void VerticalHandleItem::placeFromRecord()
{
    if (DataResponsiveVerticalComp *record = verticalRecord())
        placeHandle(handleY(*record));
}

void VerticalHandleItem::addToScene(const PageSceneContext &context)
{
    Scene *scene = Scene::sceneOf(context);
    // Set before addItem, so that the changes caused by insertion and first placement skip the
    // limits and the undo stack.
    setProgrammaticChange(true);
    scene->addItem(this);
    placeFromRecord();
    if (!belongsToCurrentPage()) {
        setFlag(ItemIsMovable, false);
        setFlag(ItemIsSelectable, false);
        setFlag(ItemSendsGeometryChanges, false);
        setFlag(ItemSendsScenePositionChanges, false);
    }
    setProgrammaticChange(false);
}

void VerticalHandleItem::storeGeometry()
{
    Scene *scene = editorScene();
    DataResponsiveVerticalComp *record = verticalRecord();
    if (scene && record)
        record->setVerticalPos(qRound(scene->mapToPage(pos()).y()));
}

void VerticalHandleItem::loadGeometry()
{
    placeFromRecord();
}

QVariant VerticalHandleItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    Scene *scene = editorScene();
    if (!scene || scene->isLoadingPage() || isProgrammaticChange())
        return GraphicsItemEditor::itemChange(change, value);
    if (change == ItemSelectedChange) {
        setZValue(value.toBool() ? 1010 : 1000);
    } else if (change == ItemPositionChange) {
        // The item has not moved yet, so pos() is still the old position, kept for the command
        // pushed after the move.
        mPositionBefore = scene->mapToPage(pos());
        const QRectF page = scene->pageSize().rect();
        // With a page from 0 to 1000, a drag to 1200 stops at 1000. The x is replaced by the fixed
        // margin position.
        const double y = qBound(page.top(), scene->mapToPage(value.toPointF()).y(), page.bottom());
        return scene->mapFromPage(QPointF(handleX(), y));
    } else if (change == ItemPositionHasChanged) {
        scene->undoStack()->push(new MoveCommand(scene, uid(), mPositionBefore, scene->mapToPage(pos())));
        scene->updateMagneticStaticLines();
        scene->update();
        return value;
    }
    return GraphicsItemEditor::itemChange(change, value);
}

void VerticalHandleItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Done before the base class handles the press, so that a selection made there is not cleared
    // again.
    if (Scene *scene = editorScene())
        scene->unselectAll();
    GraphicsItemEditor::mousePressEvent(event);
    update();
}
