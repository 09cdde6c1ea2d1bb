#include "AutoScrollDraggableItemViewMgr.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QScrollBar>

#include <algorithm>

AutoScrollDraggableItemViewMgr::AutoScrollDraggableItemViewMgr(QObject *parent) : QObject(parent)
{
    mTimer.setInterval(TICK_MS);
    connect(&mTimer, &QTimer::timeout, this, &AutoScrollDraggableItemViewMgr::onTick);
}

void AutoScrollDraggableItemViewMgr::setView(QAbstractScrollArea *view, double speed)
{
    mView = view;
    mSpeed = speed;
}

void AutoScrollDraggableItemViewMgr::start()
{
    mTimer.start();
}

void AutoScrollDraggableItemViewMgr::stop()
{
    mTimer.stop();
}

void AutoScrollDraggableItemViewMgr::stopUnlessLeftHeld(Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton))
        stop();
}

int AutoScrollDraggableItemViewMgr::scrollStep(int y, int height)
{
    if (y < BORDER)
        return -int(BORDER * std::min(1.0, (BORDER - y) / 160.0));
    if (y > height - BORDER)
        return int(BORDER * std::min(1.0, (y - (height - BORDER)) / 160.0));
    return 0;
}

void AutoScrollDraggableItemViewMgr::onTick()
{
    if (!mView)
        return;
    const QPoint cursor = mView->mapFromGlobal(QCursor::pos());
    const int step = scrollStep(cursor.y(), mView->height());
    if (step != 0)
        mView->verticalScrollBar()->setValue(mView->verticalScrollBar()->value() + step);
}
