#pragma once

#include "EditorPixel/SnapCandidate.h"

#include <QList>
#include <QPointF>
#include <QSize>

class GraphicsItemEditor;
class PageItem;
class Scene;

// Snapping and page bounds of the items of the editing scene, over the
// scene's magnetic lines: the steps of a leader's move (clampToPage,
// snapItemPosition, recordItemHits), of a handle drag (snapPoint,
// recordPointHits) and of geometry typed into the inspector. Page pixels.
class ItemSnapping
{
public:
    // 5 screen pixels in page pixels at the first view's zoom.
    static double threshold(const Scene *scene);
    // Empty in grid mode, for an item that is not a magnetic target and for
    // any item but the leader of the drag.
    static QList<SnapCandidate> snapCandidates(PageItem *item, const QPointF &centre);
    // Keeps the item and the whole editable selection inside the page (or
    // the full scene width when the item or one of the selection is a
    // full-width banner) when the item is at centre.
    static void clampToPage(PageItem *item, QPointF &centre);
    static void snapItemPosition(PageItem *item, QPointF &centre);
    static void recordItemHits(PageItem *item, const QPointF &centre);
    static void snapPoint(Scene *scene, QPointF &point);
    static void recordPointHits(GraphicsItemEditor *item, const QPointF &point);
    // Keeps a typed position on the page: its y for orientation 2, its x
    // otherwise.
    static void clampPositionToPage(GraphicsItemEditor *item, int orientation, QPointF &value);
    // Fits a size typed into the inspector within the limits a handle drag
    // has (the item's minimum size, the page, or the full scene width for a
    // full-width banner); answers the centre, nearest to the item's own, at
    // which the resized item lies inside them.
    static QPointF fitTypedSize(PageItem *item, QSize &size, int fixedWidth, int fixedHeight);
};
