/*
 * Moves a scroll area's vertical bar from a repeating timer while a drag is under way. The owner
 * sets the area, then starts and stops the timer; each tick reads the cursor and turns its height
 * in the area into a step.
 */
#include "AutoScrollDraggableItemViewMgr.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QScrollBar>

#include <algorithm>

namespace {
// Pixels into a band (or beyond the edge) at which the step reaches its most.
constexpr double AUTO_SCROLL_RAMP = 160.0;
} // namespace

AutoScrollDraggableItemViewMgr::AutoScrollDraggableItemViewMgr(QObject *parent) : QObject(parent)
{
    mTimer.setInterval(TICK_MS);
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &AutoScrollDraggableItemViewMgr::onAutoScrollEvent);
}

void AutoScrollDraggableItemViewMgr::setScrollArea(QAbstractScrollArea *area)
{
    mArea = area;
}

void AutoScrollDraggableItemViewMgr::start()
{
    mTimer.start();
}

void AutoScrollDraggableItemViewMgr::stop()
{
    mTimer.stop();
}

void AutoScrollDraggableItemViewMgr::stopUnlessLeftButton(Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton))
        stop();
}

int AutoScrollDraggableItemViewMgr::scrollStep(int y, int height)
{
    int step = 0;
    // At y = 20 the step is -int(40 * 20 / 160) = -5; from y = -120 upwards it stays at -40.
    // Truncation makes it 0 at y = 37 to 39.
    if (y < BORDER)
        step -= int(BORDER * std::min(1.0, (BORDER - y) / AUTO_SCROLL_RAMP));
    if (y > height - BORDER)
        step += int(BORDER * std::min(1.0, (y - (height - BORDER)) / AUTO_SCROLL_RAMP));
    return step;
}

void AutoScrollDraggableItemViewMgr::onAutoScrollEvent()
{
    if (!mArea)
        return;
    // The cursor is polled, so scrolling goes on while the mouse stands still.
    const int y = mArea->mapFromGlobal(QCursor::pos()).y();
    const int step = scrollStep(y, mArea->height());
    if (step != 0)
        mArea->verticalScrollBar()->setValue(mArea->verticalScrollBar()->value() + step);
}
