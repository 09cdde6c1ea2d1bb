/*
 * Moves a proposed centre or point onto nearby magnetic lines and keeps items within the page
 * bounds. The item functions build candidates from the leader and its followers, placed relative
 * to the leader as they were at selection time, and hand them to the scene's MagneticLines.
 * Snapping and clamping correct their reference parameter in place; the record functions leave the
 * position alone and store the lines touched there, so they need the final position. Grid mode
 * switches off snapping and recording, but not the page bounds.
 */
#include "ItemSnapping.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/PageBounds.h"
#include "EditorPixel/MagneticSnapping.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"

#include <QGraphicsView>

#include <algorithm>

double ItemSnapping::threshold(const Scene *scene)
{
    const QGraphicsView *view = scene->firstView();
    const double scale = view && view->transform().m11() > 0 ? view->transform().m11() : 1.0;
    // At zoom 2 this is 2.5 page pixels, at 0.5 it is 10, so the reach on the screen stays the
    // same.
    return 5 / scale;
}

QList<SnapCandidate> ItemSnapping::snapCandidates(PageItem *item, const QPointF &centre)
{
    const PageItemDragState &state = item->dragState();
    if (isProjectGridMode() || !item->isMagneticTarget() || !state.leader)
        return {};
    const QRectF rect = item->boundingRectAt(centre);
    QRectF content;
    const DataItemBase *component = item->dataItemBase();
    // Content edges count only for a single item turned by a multiple of 90°; otherwise content
    // stays null.
    if (component && state.followers.isEmpty() && int(item->rotation()) % 90 == 0) {
        const QRectF found = component->contentRect(ProjectProxyGlobal::currentProject(),
                                                    item->pageContext().screenKey().screen(), rect);
        content = MagneticLines::distinctContent(found, rect);
    }
    QRectF group = rect;
    for (PageItem *follower : state.followers) {
        // A follower keeps its distance from the leader: with starts at x 100 and 300, a leader
        // proposed at 120 puts it at 320.
        if (follower->isMagneticTarget())
            group |= follower->boundingRectAt(centre + follower->dragState().positionAtSelection -
                                              state.positionAtSelection);
    }
    return MagneticSnapping::candidatesOf(rect, group, content, item);
}

void ItemSnapping::clampToPage(PageItem *item, QPointF &centre)
{
    Scene *scene = item->editorScene();
    const QList<PageItem *> selection = scene->selectedEditablePageItems();
    const bool fullWidth =
        item->isFullWidthBanner() || std::any_of(selection.begin(), selection.end(),
                                                 [](PageItem *other) { return other->isFullWidthBanner(); });
    const QRectF bounds = fullWidth ? scene->pageSize().fullWidthRect() : scene->pageSize().rect();
    QRectF group = item->boundingRectAt(centre);
    const QPointF leaderStart = item->dragState().positionAtSelection;
    // The item may be in the selection too; its rectangle then comes out the same and the union
    // does not change.
    for (PageItem *other : selection)
        group |= other->boundingRectAt(other->dragState().positionAtSelection + (centre - leaderStart));
    PageBounds::clampGroup(group, bounds, centre);
}

void ItemSnapping::snapItemPosition(PageItem *item, QPointF &centre)
{
    if (isProjectGridMode() || !item->isMagneticTarget())
        return;
    Scene *scene = item->editorScene();
    scene->magneticLines().snapCentre(snapCandidates(item, centre), threshold(scene), centre);
}

void ItemSnapping::recordItemHits(PageItem *item, const QPointF &centre)
{
    if (isProjectGridMode() || !item->isMagneticTarget())
        return;
    Scene *scene = item->editorScene();
    // The recorded hits are what MagneticLines::paint draws, hence the scene update.
    scene->magneticLines().recordCandidateHits(snapCandidates(item, centre), item);
    scene->update();
}

void ItemSnapping::snapPoint(Scene *scene, QPointF &point)
{
    if (!isProjectGridMode())
        scene->magneticLines().snapPointTo(threshold(scene), point);
}

void ItemSnapping::recordPointHits(GraphicsItemEditor *item, const QPointF &point)
{
    if (isProjectGridMode() || !item->isMagneticTarget())
        return;
    Scene *scene = item->editorScene();
    scene->magneticLines().recordPointHitsOf(point, item);
    scene->update();
}

void ItemSnapping::clampPositionToPage(GraphicsItemEditor *item, int orientation, QPointF &value)
{
    PageBounds::clampValue(item->editorScene()->pageSize().rect(), orientation, value);
}

QPointF ItemSnapping::fitTypedSize(PageItem *item, QSize &size, int fixedWidth, int fixedHeight)
{
    const ScenePageSize &page = item->editorScene()->pageSize();
    // The qualified call takes the base class's position whatever PageItem defines under that
    // name.
    QPointF centre = item->GraphicsItemEditor::pagePosition();
    size = PageBounds::fitSize(size, item->isFullWidthBanner() ? page.fullWidthRect() : page.rect(),
                               int(item->rotation()), item->minimumSize(), fixedWidth, fixedHeight, centre);
    return centre;
}
