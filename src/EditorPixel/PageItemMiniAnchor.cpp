/*
 * Turns the drag of a page item's handle into resize steps. A press records the centre, size and
 * scroll values the drag is measured from. Each proposed position then passes through itemChange,
 * which works out the geometry, snaps the handle's point and hands the accepted position to the
 * owner's resizeStep, until the release ends the resize and announces it. The owner's
 * programmatic-change flag tells handle placement from user drags.
 */
#include "PageItemMiniAnchor.h"

#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/ItemAnchorHelper.h"
#include "EditorPixel/ItemSnapping.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTransform>

// The rectangle is centred on the origin, so the item's position is the handle's centre, the point
// placeOf returns. Ignoring transformations keeps the handle 12 pixels wide whatever the zoom.
PageItemMiniAnchor::PageItemMiniAnchor(int index, PageItem *owner)
    : QGraphicsRectItem(QRectF(-6, -6, 12, 12), owner), mIndex(index), mOwner(owner)
{
    setFlags(ItemIsMovable | ItemIgnoresTransformations | ItemSendsScenePositionChanges | ItemIsSelectable);
    setPen(Qt::NoPen);
}

bool PageItemMiniAnchor::isActive() const
{
    const PageItemDragState &state = mOwner->dragState();
    return mOwner->supportsFeature(DataItemBase::FEATURE_RESIZE) && mOwner->isEditable() && state.selected &&
           !state.multipleSelection && state.selectionCount <= 1;
}

// Sectors are 45 degrees wide and centred on multiples of 45, hence the 22. For index 0, rotation
// 45 gives 67 / 45 = 1, the vertical cursor; rotation 0 gives sector 0, the diagonal one.
Qt::CursorShape PageItemMiniAnchor::cursorFor(int index, double rotation)
{
    const int c = (int(rotation) + 22) % 360;
    // A negative remainder counts as the first sector.
    const int sector = c < 0 ? 0 : c / 45;
    switch ((index + sector + 8) % 8) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

// Indices run clockwise from the top left: even ones are corners, odd ones edge middles. Index 7
// averages corners 3 and 0, the left edge, which needs the second modulo to wrap.
QPointF PageItemMiniAnchor::placeOf(int index, const QRectF &rect)
{
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    if (index % 2 == 0)
        return corners[(index / 2) % 4];
    return (corners[(index / 2) % 4] + corners[(index / 2 + 1) % 4]) / 2;
}

void PageItemMiniAnchor::updateCursor()
{
    if (mOwner->isEditingBlocked() || !mOwner->supportsFeature(DataItemBase::FEATURE_RESIZE))
        setCursor(Qt::ArrowCursor);
    else
        setCursor(cursorFor(mIndex, mOwner->rotation()));
}

void PageItemMiniAnchor::updatePlacement()
{
    // An item that ignores transformations does not inherit its parent's rotation, so the handle
    // sets it itself.
    setRotation(mOwner->rotation());
    const bool active = isActive();
    bool visible = mOwner->isEditingBlocked() || active;
    // Frames and banners are only resized vertically.
    if (mOwner->isFrameOrBanner() && mIndex != 1 && mIndex != 5)
        visible = false;
    // Handles of a locked item can be visible without being draggable, so the flags follow active,
    // not visible.
    setFlag(ItemIsMovable, active);
    setFlag(ItemSendsScenePositionChanges, active);
    setFlag(ItemIsSelectable, active);
    setVisible(visible);
    // Without the flag, setPos would reach itemChange as a drag and resize the owner. Restoring
    // the previous value keeps an enclosing programmatic change in force.
    const bool previous = mOwner->isProgrammaticChange();
    mOwner->setProgrammaticChange(true);
    setPos(placeOf(mIndex, mOwner->rect()));
    mOwner->setProgrammaticChange(previous);
    updateCursor();
}

void PageItemMiniAnchor::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const PageItemDragState &state = mOwner->dragState();
    // During a resize only the dragged handle is painted; after a move none is until the flag is
    // cleared.
    if (state.movedSinceRelease || (state.resizing && mOwner->resizeState().activeHandle != mIndex))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().translated(0.5, 0.5);
    if (mOwner->isEditingBlocked()) {
        QColor cross(Qt::lightGray);
        cross.setAlphaF(0.9);
        painter->setPen(cross);
        painter->drawLine(r.topLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomLeft());
        return;
    }
    const auto circle = [painter](const QRectF &area) {
        painter->drawRoundedRect(area, area.width() / 2, area.width() / 2);
    };
    QColor outer(QStringLiteral("#000000"));
    outer.setAlphaF(0.3);
    QColor inner(QStringLiteral("#ffffff"));
    inner.setAlphaF(0.9);
    // Nested circles 12, 10 and 8 pixels wide: a dark rim, a white ring and the coloured core.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(outer);
    circle(r);
    painter->setPen(inner);
    circle(r.adjusted(1, 1, -1, -1));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(state.resizing ? QStringLiteral("#f95f31") : QStringLiteral("#2880e6")));
    circle(r.adjusted(2, 2, -2, -2));
}

// Scroll values of 100 at the press and 140 now add 40 to the drag on that axis. Without a View it
// adds nothing.
QPointF PageItemMiniAnchor::scrollSincePress() const
{
    const auto *view = qobject_cast<View *>(mOwner->editorScene()->firstView());
    if (!view)
        return QPointF();
    return QPointF(view->scrollValues() - QPoint(mPressScrollX, mPressScrollY));
}

QVariant PageItemMiniAnchor::itemChange(GraphicsItemChange change, const QVariant &value)
{
    Scene *scene = mOwner->editorScene();
    if (!scene || mOwner->isProgrammaticChange())
        return QGraphicsRectItem::itemChange(change, value);
    if (change == ItemPositionChange) {
        const QPointF p = value.toPointF() + scrollSincePress();
        // The top-left of g is the new page centre, not a corner, so it goes to polygonAt as the
        // centre.
        const QRectF g = mOwner->resizeGeometry(mIndex, p);
        // The handle's point on the new geometry: the point on the current
        // size would make every step fall short by half its length.
        QPointF point =
            ItemAnchorHelper::findPointInRectangularPolygon(mOwner->polygonAt(g.topLeft(), g.size()), mIndex);
        ItemSnapping::snapPoint(scene, point);
        ItemSnapping::recordPointHits(mOwner, point);
        const QPointF pressCentre = mOwner->resizeState().pressCentre;
        // Converts the snapped page point back to the handle's own frame. With rotation 90, press
        // centre (100, 100) and point (100, 150), the offset (0, 50) becomes (50, 0).
        return QTransform().rotate(-mOwner->rotation()).map(point - pressCentre);
    }
    // Qt sends this after storing the position returned above, so the step works with the snapped
    // point.
    if (change == ItemPositionHasChanged) {
        mOwner->resizeStep(mIndex, value.toPointF());
        return value;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void PageItemMiniAnchor::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mousePressEvent(event);
    if (!isActive())
        return;
    Scene *scene = mOwner->editorScene();
    scene->unselectAllSilently();
    const bool guarded = scene->isSelectionGuarded();
    scene->setSelectionGuard(true);
    setSelected(true);
    scene->setSelectionGuard(guarded);
    PageItemDragState &state = mOwner->dragState();
    // These must be set before updatePlacement, whose isActive check reads them; otherwise the
    // handle would lose its movable flag in mid-drag.
    state.selected = true;
    state.resizing = true;
    state.movedSinceRelease = false;
    state.leader = false;
    state.multipleSelection = false;
    PageItemResizeState &resize = mOwner->resizeState();
    resize.activeHandle = mIndex;
    // The qualified call bypasses PageItem's override, which returns the rotated top-left corner
    // instead of the centre needed here.
    resize.pressCentre = mOwner->GraphicsItemEditor::pagePosition();
    resize.pressSize = mOwner->rect().size();
    if (const auto *view = qobject_cast<View *>(scene->firstView())) {
        mPressScrollX = view->scrollValues().x();
        mPressScrollY = view->scrollValues().y();
    }
    mOwner->applyEditability();
    updatePlacement();
}

void PageItemMiniAnchor::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mouseReleaseEvent(event);
    // A release without a resize begun by a press must not announce one.
    if (!isActive() || !mOwner->isResizing())
        return;
    mOwner->dragState().resizing = false;
    mOwner->syncFromContent();
    mOwner->editorScene()->webViewProxy()->modifyComps(mOwner, ComponentRefreshContext());
    mOwner->notifyEditorChange(2);
}
