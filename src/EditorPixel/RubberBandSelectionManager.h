#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QRubberBand;
class View;

// Selects the components of the editing view that a rectangle dragged with
// the left button from an empty spot touches. The view owns it (its parent)
// and hands it its mouse presses, moves and releases and every scroll
// change; the band keeps its fixed corner on the scene point of the press
// while the view scrolls. Presses on an editable component of the current
// page, on a resize handle or on the page-height limiter belong to them and
// start no band.
class RubberBandSelectionManager : public QObject
{
    Q_OBJECT
public:
    explicit RubberBandSelectionManager(View *view);

    void press(QMouseEvent *event);
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    void scrollChanged();

private:
    // True when an item under the view point takes the press itself.
    bool pressBelongsToItem(const QPoint &point) const;
    // The band's fixed corner in view coordinates: the press point moved by
    // the scrolling since the press.
    QPoint anchor() const;

    View *mView;
    // Created on the first band, a child of the view; reused afterwards.
    QRubberBand *mBand = nullptr;
    QPoint mPressPoint;
    QPoint mScrollAtPress;
    bool mActive = false;
};
