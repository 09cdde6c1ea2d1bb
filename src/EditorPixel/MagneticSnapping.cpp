/*
 * Lists the values at which a dragged rectangle can catch a line, x values under orientation 2 and
 * y values under orientation 1. Each value carries its distance from the item's centre, so a
 * caught value can be turned back into a centre.
 */
#include "MagneticSnapping.h"

namespace {

SnapCandidate snapCandidateAt(int orientation, double value, double centre, GraphicsItemEditor *owner)
{
    SnapCandidate candidate;
    candidate.orientation = orientation;
    candidate.value = value;
    // Signed: with the centre at 100 and a left edge at 60 the offset is -40, so catching a line
    // at 63 means a centre of 63 + 40 = 103.
    candidate.offset = value - centre;
    candidate.owner = owner;
    return candidate;
}

} // namespace

QList<SnapCandidate> MagneticSnapping::candidatesOf(const QRectF &rect, const QRectF &group,
                                                    const QRectF &content, GraphicsItemEditor *owner)
{
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    QList<SnapCandidate> candidates = {
        snapCandidateAt(2, group.left(), cx, owner), snapCandidateAt(2, group.right(), cx, owner),
        snapCandidateAt(1, group.top(), cy, owner), snapCandidateAt(1, group.bottom(), cy, owner)};
    // Without a content rectangle the centres come from the group, which makes six candidates.
    if (content.isNull()) {
        candidates << snapCandidateAt(2, group.center().x(), cx, owner)
                   << snapCandidateAt(1, group.center().y(), cy, owner);
        return candidates;
    }
    // A content edge equal to the item's own edge is left out; the test is against rect, not
    // group.
    if (content.left() != rect.left())
        candidates << snapCandidateAt(2, content.left(), cx, owner);
    if (content.right() != rect.right())
        candidates << snapCandidateAt(2, content.right(), cx, owner);
    if (content.top() != rect.top())
        candidates << snapCandidateAt(1, content.top(), cy, owner);
    if (content.bottom() != rect.bottom())
        candidates << snapCandidateAt(1, content.bottom(), cy, owner);
    candidates << snapCandidateAt(2, content.center().x(), cx, owner)
               << snapCandidateAt(1, content.center().y(), cy, owner);
    return candidates;
}
