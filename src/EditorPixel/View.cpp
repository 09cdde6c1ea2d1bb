/*
 * Hosts the editor's scene and links it to zoom, scrolling and the mouse. Each scroll bar change
 * tells the rubber band and the signal hub, then restarts a timer; its timeout, or the release of
 * a slider, ends the scroll gesture and repaints the scene. Vertical scrolling also notifies the
 * components and updates the guides. Mouse events get their modifiers swapped, go through
 * QGraphicsView, and then reach the rubber band.
 */
#include "View.h"

#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/ViewChangeContext.h"
#include "EditorPixel/FlashInfoHandler.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RubberBandSelectionManager.h"
#include "EditorPixel/Scene.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

// The buttons whose presses and releases the rubber band follows.
bool isLeftOrRight(const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
}

} // namespace

View::View(QWidget *parent) : QGraphicsView(parent), mRubberBand(new RubberBandSelectionManager(this))
{
    setFrameStyle(0);
    auto *scene = new Scene(this);
    setScene(scene);
    scene->autoScroll().setScrollArea(this);
    FlashInfoHandler::instance()->setView(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    GuiEditorSignalConnector *hub = GuiEditorSignalConnector::instance();
    connect(hub, &GuiEditorSignalConnector::viewEditorZoomChange, this, &View::onViewEditorZoomChange);
    connect(hub, &GuiEditorSignalConnector::requestViewPage, this, &View::onRequestViewPage);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &View::onScrollHorizontalChange);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &View::onScrollVerticalChange);
    setCursor(Qt::ArrowCursor);

    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this, &View::onScrollRelease);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &View::onScrollRelease);
    // Each scroll change restarts this timer, so it fires once, SCROLL_GESTURE_MS after the last
    // change. Scrolling without a slider, as with the wheel, sends no sliderReleased and ends this
    // way.
    mScrollTimer.setSingleShot(true);
    mScrollTimer.setInterval(SCROLL_GESTURE_MS);
    connect(&mScrollTimer, &QTimer::timeout, this, &View::onScrollRelease);
    TextEditorGuiManager::instance()->init(this);
}

Scene *View::editorScene() const
{
    // Null when the view has no scene or one of another class, so callers test the result.
    return qobject_cast<Scene *>(scene());
}

void View::setZoom(double zoom)
{
    mZoom = zoom;
    // setTransform replaces the former matrix, so zooms do not add up: 2 followed by 0.5 shows the
    // page at half size, not at full size.
    if (zoom != 1)
        setTransform(QTransform::fromScale(zoom, zoom));
    else
        resetTransform();
    // Reset after the transform, which changes the scroll range.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    emit zoomForcedToChange(zoom);
}

QPoint View::scrollValues() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// Qt's graphics items extend a selection with Ctrl; after the swap, Shift does so in this view.
// Shift is tested first, so Shift and Ctrl together give Ctrl.
Qt::KeyboardModifiers View::swapShiftAndCtrl(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier)
        return Qt::ControlModifier;
    if (modifiers & Qt::ControlModifier)
        return Qt::ShiftModifier;
    return modifiers;
}

void View::onViewEditorZoomChange(ViewEditorZoomChangeInfo infos)
{
    // The factor is remembered for the current screen before it is applied; without an editor
    // scene the view still zooms.
    if (Scene *scene = editorScene())
        scene->setZoomForScreen(ScreenRespManager::instance()->current(), infos.zoomFactor());
    setZoom(infos.zoomFactor());
}

void View::onRequestViewPage(PageOpeningContext c)
{
    // A zero timer runs once control is back in the event loop, so the scroll bar is reset after
    // the present handling of the request has finished.
    Q_UNUSED(c)
    QTimer::singleShot(0, this, &View::onRequestViewPageDelayed);
}

void View::onRequestViewPageDelayed()
{
    verticalScrollBar()->setValue(0);
}

void View::announceScroll()
{
    // The rubber band is told before the hub, so listeners of the signal find it already adjusted
    // to the new scroll position.
    mRubberBand->scrollChanged();
    emit GuiEditorSignalConnector::instance()->viewEditorScrollChange(scrollValues());
    mScrollTimer.start();
    mScrolling = true;
}

void View::onScrollHorizontalChange()
{
    announceScroll();
}

void View::onScrollVerticalChange()
{
    announceScroll();
    Scene *shown = editorScene();
    if (!shown)
        return;
    // Components that follow the scroll repaint themselves; guide handles
    // stay at the top of the visible area.
    ViewChangeContext context(shown);
    // One context serves the whole loop; its item is set anew before each component is called.
    context.setKind(ViewChangeContext::Kind::Scrolled);
    for (GraphicsItemEditor *item : shown->editorItems()) {
        if (auto *pageItem = dynamic_cast<PageItem *>(item)) {
            if (DataItemBase *component = pageItem->dataItemBase()) {
                context.setItem(pageItem);
                component->onViewChanged(context);
            }
        } else if (dynamic_cast<MagneticGuideItem *>(item)) {
            // The guide's geometry is stored before the item is updated for the new visible area.
            item->storeGeometry();
            item->updateOnViewChange();
        }
    }
}

void View::onScrollRelease()
{
    // Reached from a slider's release and from the timer, so it can run twice for one gesture; the
    // second run just repaints again.
    mScrolling = false;
    if (QGraphicsScene *shown = scene())
        shown->update();
}

void View::mousePressEvent(QMouseEvent *event)
{
    // Swapped in the event itself and before the base call, so that the scene's items and the
    // rubber band see the same modifiers.
    event->setModifiers(swapShiftAndCtrl(event->modifiers()));
    QGraphicsView::mousePressEvent(event);
    // The rubber band comes second, when the items under the cursor have already had the press.
    if (isLeftOrRight(event))
        mRubberBand->press(event);
}

void View::mouseMoveEvent(QMouseEvent *event)
{
    event->setModifiers(swapShiftAndCtrl(event->modifiers()));
    QGraphicsView::mouseMoveEvent(event);
    // There is no button test here, because Qt reports NoButton as the button of a move event.
    mRubberBand->move(event);
}

void View::mouseReleaseEvent(QMouseEvent *event)
{
    event->setModifiers(swapShiftAndCtrl(event->modifiers()));
    QGraphicsView::mouseReleaseEvent(event);
    if (isLeftOrRight(event))
        mRubberBand->release(event);
}

void View::resizeEvent(QResizeEvent *event)
{
    // An open in-place edition would no longer lie over its zone.
    TextEditorGuiManager::instance()->saveAndClose();
    QGraphicsView::resizeEvent(event);
    // Follows the base class handling, so the scene rectangle is worked out for the new view size.
    if (Scene *shown = editorScene())
        shown->updateSceneRect();
}
