#include "ChangeDispositionComponentHandler.h"

#include <algorithm>
#include <cmath>

namespace {

// How far item must move to align with reference by the mode.
QPointF alignmentDelta(const QRectF &reference, const QRectF &item, int mode)
{
    switch (mode) {
    case ChangeDispositionComponentHandler::ALIGN_TOP:
        return QPointF(0, reference.top() - item.top());
    case ChangeDispositionComponentHandler::ALIGN_RIGHT:
        return QPointF(reference.right() - item.right(), 0);
    case ChangeDispositionComponentHandler::ALIGN_BOTTOM:
        return QPointF(0, reference.bottom() - item.bottom());
    case ChangeDispositionComponentHandler::ALIGN_LEFT:
        return QPointF(reference.left() - item.left(), 0);
    case ChangeDispositionComponentHandler::ALIGN_HORZ_CENTERED:
        return QPointF(reference.center().x() - item.center().x(), 0);
    case ChangeDispositionComponentHandler::ALIGN_VERT_CENTERED:
        return QPointF(0, reference.center().y() - item.center().y());
    default:
        return QPointF();
    }
}

} // namespace

bool ChangeDispositionComponentHandler::computeAlignment(QList<AlignedItem> items, int mode,
                                                         const QRectF &bounds, QList<AlignmentMove> *moves,
                                                         QStringList *sortedUids)
{
    moves->clear();
    // Stable: equal sequences (never pressed) keep the selection order, so
    // the same selection always aligns on the same reference.
    std::stable_sort(items.begin(), items.end(), [](const AlignedItem &a, const AlignedItem &b) {
        return a.pressSequence < b.pressSequence;
    });
    if (items.size() < 2)
        return false;
    const QRectF reference = items.first().geometry.boundingRect();
    QList<AlignmentMove> found;
    for (const AlignedItem &item : items) {
        const QPointF oldPos = item.geometry.pos();
        DataItemGeometry moved = item.geometry;
        moved.setPos(oldPos + alignmentDelta(reference, item.geometry.boundingRect(), mode));
        if (!bounds.contains(moved.boundingRect()))
            return false;
        if (std::abs(moved.pos().x() - oldPos.x()) > 1e-12 || std::abs(moved.pos().y() - oldPos.y()) > 1e-12)
            found.append({item.uid, oldPos, moved.pos()});
    }
    *moves = found;
    if (sortedUids) {
        sortedUids->clear();
        for (const AlignedItem &item : items)
            sortedUids->append(item.uid);
    }
    return true;
}
