/*
 * Puts a notice item into the view's scene and lets a single-shot timer remove it. Notices are
 * found by type in the scene, so no pointer to a deleted item can be left behind.
 */
#include "FlashInfoHandler.h"

#include "EditorPixel/FlashInfoItem.h"
#include "EditorPixel/View.h"

#include <QGraphicsScene>
#include <QScrollBar>

FlashInfoHandler::FlashInfoHandler()
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(2000);
    connect(&mTimer, &QTimer::timeout, this, &FlashInfoHandler::onFinishFlash);
}

void FlashInfoHandler::setView(View *view)
{
    // Must come before the view changes, because clear looks for notices in the scene of the
    // current view.
    clear();
    mView = view;
}

void FlashInfoHandler::flash(const QString &text)
{
    clear();
    QGraphicsScene *scene = mView ? mView->scene() : nullptr;
    if (!scene)
        return;
    auto *item = new FlashInfoItem(text);
    // The rectangle runs from -175 to 175 around this x, which centres the notice.
    item->setPos(scene->sceneRect().center().x(), mView->verticalScrollBar()->value() + 10);
    item->setRect(-175, 0, 350, 90);
    scene->addItem(item);
    mTimer.start();
    scene->update();
}

void FlashInfoHandler::clear()
{
    mTimer.stop();
    QGraphicsScene *scene = mView ? mView->scene() : nullptr;
    if (!scene)
        return;
    for (QGraphicsItem *item : scene->items()) {
        if (dynamic_cast<FlashInfoItem *>(item)) {
            // Taking the item out first leaves the scene without a reference to it when it is
            // deleted.
            scene->removeItem(item);
            delete item;
        }
    }
    scene->update();
}

void FlashInfoHandler::onFinishFlash()
{
    clear();
}
