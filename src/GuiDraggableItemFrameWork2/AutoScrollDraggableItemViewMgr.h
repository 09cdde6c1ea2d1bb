#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractScrollArea;

// Scrolls a scroll area up or down every 100 ms while the cursor is near its
// top or bottom edge, faster the further in (or beyond the edge) it is. The
// page scene and the draggable item views run it during their drags.
class AutoScrollDraggableItemViewMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int TICK_MS = 100;
    static constexpr int BORDER = 40;

    explicit AutoScrollDraggableItemViewMgr(QObject *parent = nullptr);

    // The area is not owned.
    void setScrollArea(QAbstractScrollArea *area);
    void start();
    void stop();
    void stopUnlessLeftButton(Qt::MouseButtons buttons);
    bool isActive() const { return mTimer.isActive(); }
    // What one tick adds to the vertical scroll value for a cursor at y in an
    // area of the height: negative upwards, 0 away from the borders. In an
    // area lower than two borders both bands may hold the cursor: both
    // steps count.
    static int scrollStep(int y, int height);

public slots:
    void onAutoScrollEvent();

private:
    QTimer mTimer;
    QPointer<QAbstractScrollArea> mArea;
};
