/*
 * Shows a magnetic guide as a draggable handle and turns its drags into guide positions.
 * placeHandle puts the guide's stored position on the scene, storeGeometry goes the other way, and
 * updateOnViewChange places the handle again because its fixed coordinate depends on zoom and
 * scroll. During a drag itemChange first confines the proposed position, then records the finished
 * step for undo and has the scene's static magnetic lines updated. Changes made while a page loads
 * or under the programmatic flag skip this. The static functions hold the arithmetic and the
 * filter rules and need no scene.
 */
#include "MagneticGuideItem.h"

#include "DatasMultiPart/DataMagneticGuide.h"
#include "EditorPixel/HandleDisc.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "EditorPixel/View.h"
#include "ManagerCurrentPage/FilterDisplaySettings.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/PageSceneContext.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QToolTip>
#include <QtMath>

MagneticGuideItem::MagneticGuideItem()
{
    setZValue(1000000);
    // The first flag keeps the handle the same size at every zoom. Without
    // ItemSendsGeometryChanges Qt would not report position changes to itemChange, and drags would
    // be neither confined nor recorded.
    setFlags(ItemIgnoresTransformations | ItemIsMovable | ItemSendsScenePositionChanges |
             ItemSendsGeometryChanges | ItemIsSelectable);
    setCursor(Qt::PointingHandCursor);
    setPen(Qt::NoPen);
}

DataMagneticGuide *MagneticGuideItem::guide() const
{
    // Null when the data is missing or of another type, so callers test it first.
    // isOnCurrentScreen includes that test, which lets updateOnViewChange and paint use guide()
    // directly.
    return dynamic_cast<DataMagneticGuide *>(data());
}

bool MagneticGuideItem::isOnCurrentScreen() const
{
    return guide() && guide()->screen() == ScreenRespManager::instance()->current();
}

double MagneticGuideItem::zoom() const
{
    const Scene *scene = editorScene();
    return scene ? scene->zoomForCurrentScreen() : 1.0;
}

int MagneticGuideItem::verticalScroll() const
{
    const Scene *scene = editorScene();
    const QGraphicsView *view = scene ? scene->firstView() : nullptr;
    return view ? view->verticalScrollBar()->value() : 0;
}

void MagneticGuideItem::placeHandle(int position)
{
    Scene *scene = editorScene();
    if (!scene || !guide())
        return;
    const QPointF centre = handleCentre(guide()->isHorizontal(), position, zoom(), verticalScroll());
    setPosSilently(scene->mapFromPage(centre));
    // Centred on the origin, so pos() is the middle of the disc.
    setRectSilently(QRectF(-HANDLE_SIDE / 2.0, -HANDLE_SIDE / 2.0, HANDLE_SIDE, HANDLE_SIDE));
}

void MagneticGuideItem::updateOnViewChange()
{
    if (isOnCurrentScreen())
        placeHandle(guide()->guidePosition());
}

void MagneticGuideItem::applyDisplayFilter()
{
    const int options = ManagerFilterVisibility::instance()->settings().options();
    const bool shown = guide() && isShownWith(guide()->screen(), pageContext().screenKey().screen(), options,
                                              belongsToCurrentPage());
    setOpacity(1);
    setVisible(shown);
}

bool MagneticGuideItem::isEditable() const
{
    return guide() && isEditableWith(guide()->screen(), ScreenRespManager::instance()->current(),
                                     ManagerFilterVisibility::instance()->settings().options());
}

QRectF MagneticGuideItem::boundingRectAt(const QPointF &position) const
{
    // One page pixel ending at y, not the disc, stands for the handle.
    return QRectF(position.x(), position.y() - 1, 1, 1);
}

void MagneticGuideItem::addToScene(const PageSceneContext &context)
{
    Scene *scene = Scene::sceneOf(context);
    // Set before addItem, so that itemChange neither confines nor records the initial placement.
    setProgrammaticChange(true);
    scene->addItem(this);
    if (guide())
        placeHandle(guide()->guidePosition());
    if (belongsToCurrentPage()) {
        setCursor(Qt::ArrowCursor);
    } else {
        // A handle that is not of the current page can be neither dragged nor selected.
        setFlag(ItemIsMovable, false);
        setFlag(ItemSendsScenePositionChanges, false);
        setFlag(ItemSendsGeometryChanges, false);
        setFlag(ItemIsSelectable, false);
        setCursor(Qt::PointingHandCursor);
    }
    // A guide of another screen, or one added while guides are switched off
    // in the filter, is hidden from the start.
    applyDisplayFilter();
    setProgrammaticChange(false);
    // Comes last, when position and visibility are settled, since both decide which lines the
    // guides give.
    scene->updateMagneticStaticLines();
}

void MagneticGuideItem::storeGeometry()
{
    if (Scene *scene = editorScene(); scene && guide())
        guide()->setGuidePosition(storedPosition(guide()->isHorizontal(), scene->mapToPage(pos())));
}

void MagneticGuideItem::loadGeometry()
{
    if (guide())
        placeHandle(guide()->guidePosition());
    applyDisplayFilter();
}

QVariant MagneticGuideItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    Scene *scene = editorScene();
    if (!scene || scene->isLoadingPage() || isProgrammaticChange() || !guide())
        return GraphicsItemEditor::itemChange(change, value);
    if (change == ItemSelectedChange) {
        setZValue(value.toBool() ? 1010 : 1000);
    } else if (change == ItemPositionChange) {
        // pos() still holds the old place here; recordMove needs it after the change.
        mPositionBefore = scene->mapToPage(pos());
        int shown = 0;
        const QPointF p = constrainDrag(guide()->isHorizontal(), scene->mapToPage(value.toPointF()),
                                        scene->pageSize().rect(), zoom(), verticalScroll(), shown);
        if (QGraphicsView *view = scene->firstView())
            QToolTip::showText(QCursor::pos(), QStringLiteral("%1px").arg(shown), view);
        // Qt moves the handle to the value returned, not to the one proposed.
        return scene->mapFromPage(p);
    } else if (change == ItemPositionHasChanged) {
        recordMove(mPositionBefore, scene->mapToPage(pos()));
        scene->updateMagneticStaticLines();
        return value;
    }
    return GraphicsItemEditor::itemChange(change, value);
}

void MagneticGuideItem::recordMove(const QPointF &before, const QPointF &after)
{
    editorScene()->undoStack()->push(new MoveCommand(editorScene(), uid(), before, after));
}

void MagneticGuideItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isOnCurrentScreen())
        return;
    editorScene()->unselectAll();
    GraphicsItemEditor::mousePressEvent(event);
    update();
}

void MagneticGuideItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!belongsToCurrentPage() || !isOnCurrentScreen())
        return;
    painter->save();
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    const QRectF r = rect();
    HandleDisc::paint(painter, r,
                      QColor(isSelected() ? QStringLiteral("#d35400") : QStringLiteral("#c0392b")),
                      guide()->isHorizontal());
    painter->setPen(QPen(Qt::white, 0));
    const QPointF c = r.center();
    // The centre is (0, 0), so three short lines at y −3, 0 and 3 run from x −3 to 3.
    for (int y = int(c.y() - 3); y <= c.y() + 3; y += 3)
        painter->drawLine(QLineF(int(c.x() - 3), y, int(c.x() + 3), y));
    painter->restore();
}

bool MagneticGuideItem::isShownWith(const ScreenResponsive &guideScreen, const ScreenResponsive &itemScreen,
                                    int filterOptions, bool belongsToCurrentPage)
{
    // Options 8 lets the guides of layers through, 0 only those of the current page, and 40 none,
    // as bit 32 wins.
    return guideScreen == itemScreen &&
           !(filterOptions & FilterDisplaySettings::FilterDisableMagneticGuides) &&
           ((filterOptions & FilterDisplaySettings::FilterSeeLayers) || belongsToCurrentPage);
}

bool MagneticGuideItem::isEditableWith(const ScreenResponsive &guideScreen,
                                       const ScreenResponsive &currentScreen, int filterOptions)
{
    return guideScreen == currentScreen &&
           !(filterOptions & FilterDisplaySettings::FilterDisableMagneticGuides);
}

int MagneticGuideItem::marginOffset(double zoom)
{
    // The cast drops the fraction: zoom 2 gives −6 (from −6.5), zoom 0.5 gives −26. A zoom of 0 or
    // less counts as 1.
    return int(-13 / (zoom > 0 ? zoom : 1.0));
}

int MagneticGuideItem::visibleTop(int verticalScroll, double zoom)
{
    // The scroll value is in view pixels: 301 at zoom 2 gives 150.5, rounded up to 151.
    return int(qFloor(verticalScroll / (zoom > 0 ? zoom : 1.0) + 0.5));
}

QPointF MagneticGuideItem::handleCentre(bool horizontal, int position, double zoom, int verticalScroll)
{
    if (horizontal)
        return QPointF(marginOffset(zoom), position);
    return QPointF(position, visibleTop(verticalScroll, zoom));
}

QPointF MagneticGuideItem::constrainDrag(bool horizontal, const QPointF &proposed, const QRectF &page,
                                         double zoom, int verticalScroll, int &shown)
{
    QPointF p = proposed;
    if (horizontal) {
        p.setX(marginOffset(zoom));
        // On a page 900 high a proposed y of 950 becomes 900; x stays at the margin wherever the
        // pointer goes.
        p.setY(qBound(page.top(), p.y(), page.bottom()));
        shown = int(p.y());
    } else {
        p.setY(visibleTop(verticalScroll, zoom));
        p.setX(qBound(page.left(), p.x(), page.right()));
        shown = int(p.x());
    }
    return p;
}

int MagneticGuideItem::storedPosition(bool horizontal, const QPointF &pagePoint)
{
    // 120.5 gives 121 and −0.5 gives 0, where std::lround would give −1 for the latter.
    return int(qFloor((horizontal ? pagePoint.y() : pagePoint.x()) + 0.5));
}
