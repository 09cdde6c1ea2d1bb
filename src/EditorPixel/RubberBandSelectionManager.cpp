/*
 * Turns a left-button drag over empty space into a selection. The press notes a corner and the
 * scroll values, moves and scroll changes redraw the band from them, and the release maps both
 * corners to the scene and selects there. The active flag ties the steps together: without a press
 * that started a band, the later calls do nothing.
 */
#include "RubberBandSelectionManager.h"

#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/View.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRubberBand>

RubberBandSelectionManager::RubberBandSelectionManager(View *view) : QObject(view), mView(view) {}

void RubberBandSelectionManager::press(QMouseEvent *event)
{
    mPressPoint = event->pos();
    mScrollAtPress = mView->scrollValues();
    // A band left over by a press of another button in the middle of a drag
    // must not stay on screen.
    if (mBand)
        mBand->hide();
    mActive = event->button() == Qt::LeftButton && !pressBelongsToItem(mPressPoint);
    if (!mActive)
        return;
    if (!mBand)
        mBand = new QRubberBand(QRubberBand::Line, mView);
    mBand->setGeometry(QRect(mPressPoint, QSize()));
    mBand->show();
}

void RubberBandSelectionManager::move(QMouseEvent *event)
{
    if (mActive && mBand)
        mBand->setGeometry(QRect(anchor(), event->pos()).normalized());
}

void RubberBandSelectionManager::scrollChanged()
{
    // A scroll brings no mouse event with it, so the free corner is read from the global cursor.
    if (mActive && mBand)
        mBand->setGeometry(QRect(anchor(), mView->viewport()->mapFromGlobal(QCursor::pos())).normalized());
}

void RubberBandSelectionManager::release(QMouseEvent *event)
{
    if (!mActive)
        return;
    mActive = false;
    if (!mBand)
        return;
    const QRectF area = QRectF(mView->mapToScene(anchor()), mView->mapToScene(event->pos())).normalized();
    mBand->hide();
    QPainterPath path;
    path.addRect(area);
    // This replaces the former selection instead of adding to it.
    mView->scene()->setSelectionArea(path, Qt::IntersectsItemShape, mView->transform());
}

bool RubberBandSelectionManager::pressBelongsToItem(const QPoint &point) const
{
    // The whole stack under the point is searched, so an editable component below a locked one
    // still takes the press.
    const QList<QGraphicsItem *> under = mView->scene()->items(
        mView->mapToScene(point), Qt::IntersectsItemShape, Qt::DescendingOrder, mView->transform());
    for (QGraphicsItem *item : under) {
        if (dynamic_cast<PageItemMiniAnchor *>(item) || dynamic_cast<PageHeightLimiterItem *>(item))
            return true;
        const auto *editorItem = dynamic_cast<GraphicsItemEditor *>(item);
        if (editorItem && editorItem->isEditable() && editorItem->belongsToCurrentPage())
            return true;
    }
    return false;
}

QPoint RubberBandSelectionManager::anchor() const
{
    // With a press at y 100 and a scroll value that has since grown from 0 to 40, the corner is at
    // 60.
    return mPressPoint + mScrollAtPress - mView->scrollValues();
}
