/*
 * Turns the dragging of a horizontal bar into a page height. A press or beginHeightChange() stores
 * the starting y and the limits; itemChange() then clamps each proposed y and, once the bar has
 * moved, shifts the bottom-anchored items with it. The release writes the height to the current
 * screen's record and pushes an undo command. commitHeight() takes the old height from mPressY, so
 * the start of the change has to be recorded first. place() positions the bar outside this path by
 * raising mUpdating.
 */
#include "PageHeightLimiterItem.h"

#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/HeightPageModifyCommand.h"
#include "ImageUtils.h"
#include "Project/PageTemplate.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QCursor>
#include <QGraphicsView>
#include <QPainter>
#include <cmath>

PageHeightLimiterItem::PageHeightLimiterItem()
{
    setCursor(Qt::SplitVCursor);
    // ItemSendsScenePositionChanges makes moves reach itemChange(), on which both the clamping and
    // the following of anchored items depend.
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsScenePositionChanges);
    const QPixmap icon(QStringLiteral(":/Scene/PageHeightResizer/resizer_icon.png"));
    if (!icon.isNull())
        mIcon = ImageUtils::colorize(
            icon.scaled(QSize(50, 50), Qt::KeepAspectRatio, Qt::SmoothTransformation), Qt::white);
}

Scene *PageHeightLimiterItem::editorScene() const
{
    return qobject_cast<Scene *>(scene());
}

double PageHeightLimiterItem::pageY() const
{
    const Scene *owner = editorScene();
    return owner ? owner->mapToPage(pos()).y() : y();
}

double PageHeightLimiterItem::limitFor(const QRectF &itemsRect, bool bottomLayer)
{
    // Items spanning y 300 to 420 give 120 on a bottom layer and 420 elsewhere.
    return bottomLayer ? itemsRect.height() : itemsRect.bottom();
}

double PageHeightLimiterItem::clampedY(double minimumY, double y)
{
    return minimumY > -1 ? qMax(minimumY, y) : y;
}

QString PageHeightLimiterItem::heightLabel(double pageY)
{
    return QStringLiteral("%1px").arg(std::lround(pageY));
}

void PageHeightLimiterItem::computeLimits()
{
    // Reset before the scene is looked up, so that a bar without a scene is left with no limit and
    // no anchored items.
    mMinimumY = -1;
    mAnchoredY.clear();
    Scene *owner = editorScene();
    if (!owner)
        return;
    const PageTemplate *layer = qobject_cast<PageTemplate *>(owner->currentPage());
    const bool bottomLayer = layer && layer->layerKind() == 1;
    QList<GraphicsItemEditor *> editable;
    for (GraphicsItemEditor *item : owner->editorItems()) {
        PageItem *page = dynamic_cast<PageItem *>(item);
        const bool anchored = page && page->isAnchoredToPageBottom();
        // The y at the start of the change; moveAnchoredItems() adds the bar's whole displacement
        // to it.
        if (anchored)
            mAnchoredY.insert(page, page->y());
        // Components that follow the bar do not stop it, but on a bottom
        // layer, whose components all follow it and whose limit is their span.
        if (item->isEditable() && (!anchored || bottomLayer))
            editable.append(item);
    }
    mMinimumY = limitFor(owner->itemsBoundingRect(editable), bottomLayer);
}

void PageHeightLimiterItem::beginHeightChange()
{
    mPressY = y();
    computeLimits();
}

void PageHeightLimiterItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mousePressEvent(event);
    beginHeightChange();
}

void PageHeightLimiterItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mouseReleaseEvent(event);
    commitHeight(true);
}

QVariant PageHeightLimiterItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    Scene *owner = editorScene();
    // While a page loads or place() runs, the position passes unclamped and the anchored items
    // stay where they are.
    if (!owner || owner->isLoadingPage() || mUpdating)
        return QGraphicsRectItem::itemChange(change, value);
    if (change == ItemPositionChange) {
        QPointF proposed = owner->mapToPage(value.toPointF());
        // Keeping the current x makes the drag purely vertical.
        proposed.setX(owner->mapToPage(pos()).x());
        proposed.setY(clampedY(mMinimumY, proposed.y()));
        owner->update();
        return owner->mapFromPage(proposed);
    }
    if (change == ItemPositionHasChanged)
        moveAnchoredItems();
    return QGraphicsRectItem::itemChange(change, value);
}

void PageHeightLimiterItem::moveAnchoredItems()
{
    Scene *owner = editorScene();
    if (!owner)
        return;
    // Measured from the start of the change, not from the last step, so rounding cannot add up:
    // with the bar going from 800 to 850, an item that began at 700 lands on 750 after however
    // many steps.
    const double dy = y() - mPressY;
    for (PageItem *item : owner->pageItems()) {
        if (!item->isAnchoredToPageBottom() || !mAnchoredY.contains(item))
            continue;
        item->setPosSilently(QPointF(item->x(), mAnchoredY.value(item) + dy));
        item->syncContent();
    }
}

void PageHeightLimiterItem::commitHeight(bool ensureVisible)
{
    Scene *owner = editorScene();
    if (!owner)
        return;
    const int height = int(y());
    if (BasePage *page = owner->currentPage())
        if (PageResponsiveData *record = page->responsiveData(ScreenRespManager::instance()->current()))
            record->setPageHeight(height);
    // Read before mPressY is overwritten; a further commit then counts from the height stored
    // here.
    const int old = int(mPressY);
    mPressY = height;
    owner->undoStack()->push(new HeightPageModifyCommand(owner, old, height));
    if (ensureVisible)
        if (QGraphicsView *view = owner->firstView())
            view->ensureVisible(this, 20, 20);
}

void PageHeightLimiterItem::place(Scene *scene)
{
    mUpdating = true;
    computeLimits();
    // A page height smaller than the limit is raised to it for the bar's position; the page record
    // is not written here.
    setPos(0, qMax(mMinimumY, double(scene->pageSize().height())));
    const QGraphicsView *view = scene->firstView();
    const int sceneWidth = int(scene->sceneRect().width());
    // Half of what the view has beyond the scene, so that the bar spans the view: a view of 1400
    // and a scene of 1000 give a margin of 200 and a bar from -200 to 1200.
    const int margin = view ? qMax(0, int(view->width() - scene->sceneRect().width()) / 2) : 0;
    setRect(-margin, 0, sceneWidth + 2 * margin, 40);
    mUpdating = false;
}

int PageHeightLimiterItem::pageHeight() const
{
    return int(std::lround(pageY()));
}

void PageHeightLimiterItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = rect().center();
    QRect circle(0, 0, 30, 30);
    circle.moveCenter(centre.toPoint());
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::gray);
    painter->drawEllipse(circle);
    QRect iconBox(0, 0, 25, 25);
    iconBox.moveCenter(centre.toPoint());
    painter->drawPixmap(iconBox, mIcon);
    QRect textBox(0, 0, 50, 30);
    textBox.moveCenter(centre.toPoint());
    // Overrides the horizontal part of the centring above and keeps the vertical one, which puts
    // the label 15 pixels right of the circle.
    textBox.moveLeft(circle.right() + 15);
    painter->setPen(Qt::gray);
    painter->drawText(textBox, Qt::AlignVCenter, heightLabel(pageY()));
}
