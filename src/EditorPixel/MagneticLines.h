#pragma once

#include "EditorPixel/MagneticLine.h"
#include "EditorPixel/SnapHit.h"

#include <QLineF>
#include <QList>
#include <QSize>

class QPainter;
class Scene;

// The magnetic lines of the page shown: static lines (guides, page edges and
// centre, web anchors) computed per page, item lines (edges and centres of
// the components not being dragged) computed per press, and the lines the
// last snapped step touched exactly, which are drawn while the left button
// is down. Everything is in page pixels. Held by value by the Scene.
class MagneticLines
{
public:
    // The page edges (never drawn) and the vertical centre line.
    static QList<MagneticLine> pageLines(int width, int height);
    // A guide of orientation 2 (horizontal) gives a horizontal line at its y,
    // one of orientation 1 a vertical line at its x.
    static MagneticLine guideLine(int guideOrientation, const QPointF &pagePosition);
    static MagneticLine anchorLine(double y);
    // Edges and centres of a component: of its content rectangle when that one
    // is valid, otherwise of its bounding rectangle.
    static QList<MagneticLine> linesOfItem(const QRectF &rect, const QRectF &content);
    // The content rectangle, or a null one when it equals rect.
    static QRectF distinctContent(const QRectF &content, const QRectF &rect);
    // Where a touched line is drawn, in page pixels; a null line for the page
    // edges. itemRect is the dragged item's rectangle, null when none.
    static QLineF segmentOf(const SnapHit &hit, const QRectF &itemRect, const QSize &pageSize);

    // Guides, page lines and web anchors of the page shown; none in grid mode.
    void computeStaticLines(Scene *scene);
    // Edges and centres of the magnetic page items that are not selected.
    void computeItemLines(Scene *scene);
    // Shows or hides the touched lines; the scene repaints on a change.
    void setVisible(Scene *scene, bool on);
    void paint(QPainter *painter, Scene *scene) const;

    const QList<MagneticLine> &staticLines() const { return mStaticLines; }
    void setStaticLines(const QList<MagneticLine> &lines) { mStaticLines = lines; }
    const QList<MagneticLine> &itemLines() const { return mItemLines; }
    void setItemLines(const QList<MagneticLine> &lines) { mItemLines = lines; }
    // Static lines followed by item lines.
    QList<MagneticLine> allLines() const { return mStaticLines + mItemLines; }
    const QList<SnapHit> &hits() const { return mHits; }
    bool isVisible() const { return mVisible; }
    // Returns true when the flag changed.
    bool setVisibleFlag(bool on);
    void clear();

    // Moves centre so that the nearest candidate closer than threshold to a
    // line lies on it, on each axis separately; the earlier line wins among
    // equal distances. Returns true when something snapped.
    bool snapCentre(const QList<SnapCandidate> &candidates, double threshold, QPointF &centre) const;
    // The same for a single point.
    bool snapPointTo(double threshold, QPointF &point) const;
    // Replaces the hits by the lines the candidates touch; identity is the
    // item that tells hits apart (see SnapHit::key).
    void recordCandidateHits(const QList<SnapCandidate> &candidates, const GraphicsItemEditor *identity);
    // Replaces the hits by the lines the point touches, owned by item.
    void recordPointHitsOf(const QPointF &point, GraphicsItemEditor *item);

private:
    static bool touches(double value, const MagneticLine &line);
    void addHit(const SnapHit &hit, const GraphicsItemEditor *identity, QList<SnapHit> &hits,
                QStringList &keys) const;

    QList<MagneticLine> mStaticLines;
    QList<MagneticLine> mItemLines;
    QList<SnapHit> mHits;
    bool mVisible = false;
};
