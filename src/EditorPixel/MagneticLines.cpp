/*
 * Holds the lines that attract dragged items, finds the nearest one on each axis and draws those
 * touched. computeStaticLines gathers guides, web anchors and the page's lines, computeItemLines
 * the lines of the unselected items; each replaces its own list, so it must run again when its
 * sources change. snapCentre and snapPointTo only correct the position passed in. The record
 * functions then compare the final position with the lines and replace mHits, which paint turns
 * into segments while the lines are visible.
 */
#include "MagneticLines.h"

#include "ComponentItems/WebAnchor/AnchorItem.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"

#include <QPainter>
#include <QStringList>

#include <cmath>

QList<MagneticLine> MagneticLines::pageLines(int width, int height)
{
    // The centre is an integer division, 1281 / 2 = 640, and the page gets no horizontal centre
    // line.
    return {MagneticLine(MagneticLine::KIND_PAGE_EDGE, MagneticLine::HORIZONTAL, 0),
            MagneticLine(MagneticLine::KIND_PAGE_EDGE, MagneticLine::HORIZONTAL, height),
            MagneticLine(MagneticLine::KIND_PAGE_EDGE, MagneticLine::VERTICAL, 0),
            MagneticLine(MagneticLine::KIND_PAGE_EDGE, MagneticLine::VERTICAL, width),
            MagneticLine(MagneticLine::KIND_PAGE_CENTRE, MagneticLine::VERTICAL, width / 2)};
}

MagneticLine MagneticLines::guideLine(int guideOrientation, const QPointF &pagePosition)
{
    // Guide orientation 2 is horizontal, while MagneticLine uses 1 for horizontal, so the number
    // cannot be passed on as it is. A guide of orientation 2 at (−13, 240) gives the line y = 240.
    if (guideOrientation == 2)
        return MagneticLine(MagneticLine::KIND_GUIDE, MagneticLine::HORIZONTAL, pagePosition.y());
    return MagneticLine(MagneticLine::KIND_GUIDE, MagneticLine::VERTICAL, pagePosition.x());
}

MagneticLine MagneticLines::anchorLine(double y)
{
    return MagneticLine(MagneticLine::KIND_WEB_ANCHOR, MagneticLine::HORIZONTAL, y);
}

QList<MagneticLine> MagneticLines::linesOfItem(const QRectF &rect, const QRectF &content)
{
    // Valid content replaces the rectangle for all six lines, the centres included. A rectangle of
    // 100 × 50 at (0, 0) gives x 0, 100 and 50, and y 0, 50 and 25.
    const bool hasContent = !content.isNull() && content.isValid();
    const QRectF r = hasContent ? content : rect;
    const int edgeKind = hasContent ? MagneticLine::KIND_CONTENT_EDGE : MagneticLine::KIND_ITEM_EDGE;
    return {MagneticLine(edgeKind, MagneticLine::VERTICAL, r.left(), r),
            MagneticLine(edgeKind, MagneticLine::VERTICAL, r.right(), r),
            MagneticLine(edgeKind, MagneticLine::HORIZONTAL, r.top(), r),
            MagneticLine(edgeKind, MagneticLine::HORIZONTAL, r.bottom(), r),
            MagneticLine(MagneticLine::KIND_ITEM_CENTRE, MagneticLine::VERTICAL, r.center().x(), r),
            MagneticLine(MagneticLine::KIND_ITEM_CENTRE, MagneticLine::HORIZONTAL, r.center().y(), r)};
}

QRectF MagneticLines::distinctContent(const QRectF &content, const QRectF &rect)
{
    // qFuzzyCompare is relative, so a 0 equals only an exact 0. The null answer for equal
    // rectangles makes linesOfItem use item edges instead of content edges.
    const bool same =
        qFuzzyCompare(content.left(), rect.left()) && qFuzzyCompare(content.top(), rect.top()) &&
        qFuzzyCompare(content.right(), rect.right()) && qFuzzyCompare(content.bottom(), rect.bottom());
    return same ? QRectF() : content;
}

QLineF MagneticLines::segmentOf(const SnapHit &hit, const QRectF &itemRect, const QSize &pageSize)
{
    const MagneticLine &line = hit.line;
    if (line.kind == MagneticLine::KIND_PAGE_EDGE)
        return QLineF();
    const bool withItem = !itemRect.isNull();
    if (line.orientation == MagneticLine::VERTICAL) {
        double from = 0;
        double to = pageSize.height();
        // An item edge line spans both items: with y 100 to 150 for the still one and 300 to 360
        // for the dragged one it runs from 100 to 360, a centre line from 125 to 330. Other kinds,
        // and hits without an item rectangle, cross the whole page.
        if (withItem && line.kind == MagneticLine::KIND_ITEM_EDGE) {
            from = std::min(line.rect.top(), itemRect.top());
            to = std::max(line.rect.bottom(), itemRect.bottom());
        } else if (withItem && line.kind == MagneticLine::KIND_ITEM_CENTRE) {
            from = line.rect.center().y();
            to = itemRect.center().y();
        }
        return QLineF(line.position, from, line.position, to);
    }
    double from = 0;
    double to = pageSize.width();
    if (withItem && line.kind == MagneticLine::KIND_ITEM_EDGE) {
        from = std::min(line.rect.left(), itemRect.left());
        to = std::max(line.rect.right(), itemRect.right());
    } else if (withItem && line.kind == MagneticLine::KIND_ITEM_CENTRE) {
        from = line.rect.center().x();
        to = itemRect.center().x();
    }
    return QLineF(from, line.position, to, line.position);
}

bool MagneticLines::setVisibleFlag(bool on)
{
    // Answers whether the flag changed, so setVisible repaints only then.
    if (mVisible == on)
        return false;
    mVisible = on;
    return true;
}

void MagneticLines::clear()
{
    mStaticLines.clear();
    mItemLines.clear();
    mHits.clear();
    mVisible = false;
}

bool MagneticLines::snapCentre(const QList<SnapCandidate> &candidates, double threshold,
                               QPointF &centre) const
{
    // The two axes snap independently, each to its nearest line; at equal distances the first one
    // met stays, as only a smaller distance replaces it.
    double bestX = threshold;
    double bestY = threshold;
    bool snapped = false;
    for (const MagneticLine &line : allLines()) {
        for (const SnapCandidate &candidate : candidates) {
            if (candidate.orientation != line.orientation)
                continue;
            // Measured from the candidate's value, which stays put while centre is being
            // corrected.
            const double d = std::abs(candidate.value - line.position);
            if (d > threshold)
                continue;
            // A distance equal to the threshold never beats the start value.
            if (line.orientation == MagneticLine::VERTICAL && d < bestX) {
                centre.setX(line.position - candidate.offset);
                bestX = d;
                snapped = true;
            } else if (line.orientation == MagneticLine::HORIZONTAL && d < bestY) {
                centre.setY(line.position - candidate.offset);
                bestY = d;
                snapped = true;
            }
        }
    }
    return snapped;
}

bool MagneticLines::snapPointTo(double threshold, QPointF &point) const
{
    const QPointF start = point;
    SnapCandidate x;
    x.orientation = MagneticLine::VERTICAL;
    x.value = start.x();
    // With offset 0 the point itself lands on the line. An axis without a near line keeps its
    // value.
    x.offset = 0;
    SnapCandidate y;
    y.orientation = MagneticLine::HORIZONTAL;
    y.value = start.y();
    y.offset = 0;
    return snapCentre({x, y}, threshold, point);
}

bool MagneticLines::touches(double value, const MagneticLine &line)
{
    return std::lround(std::abs(value - line.position)) == 0;
}

void MagneticLines::addHit(const SnapHit &hit, const GraphicsItemEditor *identity, QList<SnapHit> &hits,
                           QStringList &keys) const
{
    const QString key = hit.key(identity);
    if (keys.contains(key))
        return;
    keys << key;
    hits << hit;
}

void MagneticLines::recordCandidateHits(const QList<SnapCandidate> &candidates,
                                        const GraphicsItemEditor *identity)
{
    QList<SnapHit> hits;
    QStringList keys;
    for (const MagneticLine &line : allLines()) {
        for (const SnapCandidate &candidate : candidates) {
            if (candidate.orientation == line.orientation && touches(candidate.value, line))
                addHit(SnapHit{candidate, line, nullptr}, identity, hits, keys);
        }
    }
    // Replaces the earlier hits even when none was found, so old lines stop being drawn.
    mHits = hits;
}

void MagneticLines::recordPointHitsOf(const QPointF &point, GraphicsItemEditor *item)
{
    QList<SnapHit> hits;
    QStringList keys;
    for (const MagneticLine &line : allLines()) {
        const double value = line.orientation == MagneticLine::VERTICAL ? point.x() : point.y();
        if (touches(value, line))
            addHit(SnapHit{SnapCandidate(), line, item}, item, hits, keys);
    }
    mHits = hits;
}

void MagneticLines::computeStaticLines(Scene *scene)
{
    // Cleared before the mode test, so other layout modes have no static lines.
    mStaticLines.clear();
    if (!isProjectClassicOrPixelMode())
        return;
    for (GraphicsItemEditor *guide : scene->visibleMagneticGuideItems()) {
        const auto *data = dynamic_cast<const DataMagneticGuide *>(guide->data());
        if (data && guide->isEditable())
            mStaticLines << guideLine(data->orientation(), guide->pagePosition());
    }
    for (AnchorItem *anchor : scene->anchorItems()) {
        if (anchor->isMagneticTarget())
            mStaticLines << anchorLine(anchor->pagePosition().y());
    }
    const QRectF page = scene->pageSize().rect();
    mStaticLines << pageLines(int(page.width()), int(page.height()));
}

void MagneticLines::computeItemLines(Scene *scene)
{
    QList<MagneticLine> lines;
    const QList<PageItem *> selected = scene->selectedEditablePageItems();
    for (PageItem *item : scene->pageItems()) {
        // Selected items move with the drag; their lines here would pull them back to where they
        // started.
        if (selected.contains(item) || !item->isMagneticTarget())
            continue;
        const QRectF rect = item->boundingRectAt(item->GraphicsItemEditor::pagePosition());
        QRectF content;
        if (const DataItemBase *component = item->dataItemBase())
            content = distinctContent(component->contentRect(ProjectProxyGlobal::currentProject(),
                                                             item->pageContext().screenKey().screen(), rect),
                                      rect);
        lines << linesOfItem(rect, content);
    }
    mItemLines = lines;
}

void MagneticLines::setVisible(Scene *scene, bool on)
{
    // In grid mode the flag is not touched either, as the mode test comes first.
    if (!isProjectGridMode() && setVisibleFlag(on))
        scene->update();
}

void MagneticLines::paint(QPainter *painter, Scene *scene) const
{
    if (isProjectGridMode() || !mVisible)
        return;
    const auto *view = qobject_cast<const View *>(scene->firstView());
    const double zoom = view && view->zoom() > 0 ? view->zoom() : 1.0;
    const QSize pageSize = scene->pageSize().rect().size().toSize();
    QColor color(QStringLiteral("#386ff5"));
    color.setAlphaF(0.6);
    painter->save();
    for (const SnapHit &hit : mHits) {
        const GraphicsItemEditor *owner = hit.candidate.owner;
        // A hit without an editable owner gets a null rectangle, for which segmentOf crosses the
        // page.
        const QRectF itemRect = owner && owner->isEditable()
                                    ? owner->boundingRectAt(owner->GraphicsItemEditor::pagePosition())
                                    : QRectF();
        const QLineF segment = segmentOf(hit, itemRect, pageSize);
        // Null for page edges, which attract but are not drawn, and for centre lines whose two
        // centres coincide.
        if (segment.isNull())
            continue;
        const double width = hit.line.kind == MagneticLine::KIND_ITEM_CENTRE ? 2 / zoom : 0;
        painter->setPen(QPen(color, width));
        painter->drawLine(QLineF(scene->mapFromPage(segment.p1()), scene->mapFromPage(segment.p2())));
    }
    painter->restore();
}
