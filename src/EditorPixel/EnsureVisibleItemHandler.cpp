/*
 * Polls the mouse during a drag and scrolls the first view so that the pointer stays visible. Each
 * timeout rearms the single-shot timer, so ticks come 100 ms after the previous one has finished.
 */
#include "EnsureVisibleItemHandler.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"

#include <QCursor>

EnsureVisibleItemHandler::EnsureVisibleItemHandler(Scene *scene) : QObject(scene), mScene(scene)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(100);
    connect(&mTimer, &QTimer::timeout, this, &EnsureVisibleItemHandler::onTimeout);
}

void EnsureVisibleItemHandler::onTimeout()
{
    auto *view = qobject_cast<View *>(mScene->firstView());
    if (view && mScene->isLeftButtonDown()) {
        const QPoint point = view->mapFromGlobal(QCursor::pos()) + view->scrollValues();
        for (PageItem *item : mScene->selectedEditablePageItems()) {
            // One leader is enough, since the point depends on the mouse and not on the item.
            if (item->dragState().leader) {
                view->ensureVisible(QRectF(point, QSizeF(1, 1)), 20, 20);
                break;
            }
        }
    }
    mTimer.start();
}
