/*
 * Carries the values kept by undo commands into the scene's items and their stored data. An
 * operation tied to an element's screen or language first compares it with the item's page
 * context: on a match the item is changed and then stores itself, otherwise the stored record is
 * the target. Special properties share one path that reads, changes and writes back the whole set.
 * Geometry and XML changes of page items also reach the web view through its proxy. Positions
 * arrive in page coordinates and are mapped to the scene before an item moves.
 */
#include "SceneUndoWrapper.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/VerticalHandleItem.h"
#include "ElementRecordWriter.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/BasePage.h"
#include "Project/Screens/ScreenRespManager.h"
#include "UndoStates.h"
#include "WebView/WebViewCompProxyHandler.h"

SceneUndoWrapper::SceneUndoWrapper(Scene *scene) : QObject(scene), mScene(scene) {}

PageItem *SceneUndoWrapper::pageItem(const QString &uid) const
{
    // The cast of a null pointer is null, so an unknown uid and an item of another kind give the
    // same result, and callers need one test.
    return dynamic_cast<PageItem *>(mScene->findItemByUid(uid));
}

bool SceneUndoWrapper::showsScreen(const GraphicsItemEditor *item, const ScreenResponsive &screen) const
{
    return item->pageContext().screenKey().screen() == screen;
}

void SceneUndoWrapper::addElement(const QByteArray &xml)
{
    mScene->addItemFromXml(xml);
}

void SceneUndoWrapper::removeElement(const QString &uid)
{
    GraphicsItemEditor *item = mScene->findItemByUid(uid);
    if (!item)
        return;
    item->releaseData();
    // QGraphicsScene gives up ownership of an item it removes, so the delete below falls to this
    // method.
    mScene->removeItem(item);
    delete item;
}

void SceneUndoWrapper::applyGeometry(const QString &uid, const GeometryState &state, int mode)
{
    GraphicsItemEditor *item = mScene->findItemByUid(uid);
    if (!item)
        return;
    if (showsScreen(item, state.screen)) {
        item->setRotationSilently(state.rotation);
        // The item stands at the rectangle's centre and its own rectangle carries the size alone.
        // A page rectangle at (100, 50) of 200 by 80 puts the item at page point (200, 90) with
        // size 200 by 80.
        item->setPosSilently(mScene->mapFromPage(state.rect.center()));
        item->setCentredRectSilently(QRectF(QPointF(), state.rect.size()));
        item->storeGeometry();
    } else if (dynamic_cast<PageItem *>(item)) {
        ElementRecordWriter::writeGeometry(item->data(), state);
    }
    PageItem *page = dynamic_cast<PageItem *>(item);
    if (!page)
        return;
    // A rotation leaves the content's size alone, so the content is not synchronised and the web
    // view gets refresh set to false.
    const bool rotation = mode == 4;
    if (!rotation)
        page->syncContent();
    refreshWebView(page, !rotation);
}

void SceneUndoWrapper::moveElement(const QString &uid, const ScreenResponsive &screen,
                                   const QPointF &position)
{
    GraphicsItemEditor *item = mScene->findItemByUid(uid);
    if (!item)
        return;
    if (showsScreen(item, screen)) {
        // The order matters: storeGeometry saves the position the item has by then, and the
        // announcement reads it from the item, so both must follow the move.
        const bool announced = moveShownItem(item, position);
        item->storeGeometry();
        if (announced)
            announcePosition(item);
    } else if (auto *handle = dynamic_cast<VerticalHandleItem *>(item)) {
        // An anchor or a frame never placed on that screen gets its record there.
        if (DataResponsiveVerticalComp *record = handle->verticalRecord(screen))
            record->setVerticalPos(position.y());
    } else {
        ElementRecordWriter::writePosition(item->data(), screen, position);
    }
    if (PageItem *page = dynamic_cast<PageItem *>(item))
        page->syncContent();
}

bool SceneUndoWrapper::moveShownItem(GraphicsItemEditor *item, const QPointF &position)
{
    // A component takes both coordinates, a handle the height alone, and a guide the one
    // coordinate across its line. An item of another kind stays where it is and is not announced.
    const QPointF scenePosition = mScene->mapFromPage(position);
    if (PageItem *page = dynamic_cast<PageItem *>(item)) {
        page->setPosSilently(scenePosition);
        // Followers of a group move are announced through their leader.
        return !page->dragState().multipleSelection;
    }
    if (dynamic_cast<VerticalHandleItem *>(item)) {
        item->setYSilently(scenePosition.y());
        return true;
    }
    if (auto *guide = dynamic_cast<MagneticGuideItem *>(item)) {
        // A horizontal guide moves in y. A vertical one, or an item without guide data, moves in
        // x.
        if (guide->guide() && guide->guide()->isHorizontal())
            guide->setYSilently(scenePosition.y());
        else
            guide->setXSilently(scenePosition.x());
        // The magnetic lines depend on where the guides stand, so they are refreshed after the
        // move.
        mScene->updateMagneticStaticLines();
        return true;
    }
    return false;
}

void SceneUndoWrapper::announcePosition(GraphicsItemEditor *item)
{
    ItemGeometryChangeObject change;
    change.changes = ItemGeometryChangeObject::CHANGE_POSITION;
    // Both values are read back from the item rather than from the command: its page position, and
    // its centre mapped from the scene to the page.
    change.position = item->pagePosition();
    change.centre = mScene->mapToPage(item->pos());
    emit GuiEditorSignalConnector::instance()->geometryChangeFromScene(change);
}

void SceneUndoWrapper::refreshWebView(PageItem *item, bool refresh)
{
    ComponentRefreshContext context;
    context.refresh = refresh;
    mScene->webViewProxy()->modifyComps(item, context);
}

void SceneUndoWrapper::changeSpecialProperties(const QString &uid,
                                               const std::function<void(ItemSpecialProperties &)> &change,
                                               bool refresh)
{
    PageItem *item = pageItem(uid);
    if (!item)
        return;
    // Works on a copy of the whole set, so the properties that the callback does not touch go back
    // unchanged. The callback runs before this method returns, which is why callers may capture
    // their arguments by reference.
    ItemSpecialProperties properties = item->specialProperties();
    change(properties);
    item->setSpecialProperties(properties, refresh);
}

void SceneUndoWrapper::setElementLocked(const QString &uid, bool locked)
{
    changeSpecialProperties(
        uid, [locked](ItemSpecialProperties &p) { p.locked = locked; }, true);
}

void SceneUndoWrapper::setElementLockToBottomType(const QString &uid, int kind)
{
    changeSpecialProperties(
        uid, [kind](ItemSpecialProperties &p) { p.lockToBottomKind = kind; }, true);
}

void SceneUndoWrapper::setElementBannerMode(const QString &uid, int mode)
{
    // Unlike the other special properties here, the banner mode is written with refresh set to
    // false.
    changeSpecialProperties(
        uid, [mode](ItemSpecialProperties &p) { p.bannerMode = mode; }, false);
}

void SceneUndoWrapper::setElementGroup(const QString &uid, const QString &groupUid)
{
    changeSpecialProperties(
        uid, [&groupUid](ItemSpecialProperties &p) { p.groupUid = groupUid; }, true);
    // Emitted after the new group is written, so that listeners read the updated membership.
    emit ManagerFilterVisibility::instance()->isolationGroupStateChanged();
}

void SceneUndoWrapper::setElementDevOptions(const QString &uid, const ExtraHtmlProperty &extraHtml)
{
    changeSpecialProperties(
        uid, [&extraHtml](ItemSpecialProperties &p) { p.dev = extraHtml; }, true);
}

void SceneUndoWrapper::setElementZ(const QString &uid, int z)
{
    PageItem *item = pageItem(uid);
    if (!item || !item->dataItemBase())
        return;
    // The value goes to the data as well as to the item's layer; with just one of them written,
    // the stored order and the displayed order would differ.
    item->dataItemBase()->setZ(z);
    item->setLayer(z);
}

void SceneUndoWrapper::setElementScreenVisibility(const QString &uid, const ScreenResponsive &screen,
                                                  bool visible)
{
    PageItem *item = pageItem(uid);
    if (!item)
        return;
    if (showsScreen(item, screen)) {
        // The visibility is set before storeGeometry, which puts the state of the shown item into
        // its record. The other branch writes the record and leaves the item's own visibility as
        // it is.
        item->setVisibleOnScreen(visible, true);
        item->storeGeometry();
    } else
        ElementRecordWriter::writeScreenVisibility(item->data(), screen, visible);
    item->syncContent();
}

void SceneUndoWrapper::setElementLangVisibility(const QString &uid, const QString &code, bool visible)
{
    PageItem *item = pageItem(uid);
    if (!item)
        return;
    // Languages are matched by code; an item shown in another language keeps its present
    // visibility and just its record changes.
    if (item->pageContext().langKey().code() == code) {
        item->setVisibleInLanguage(visible, true);
        item->storeGeometry();
    } else
        ElementRecordWriter::writeLangVisibility(item->data(), code, visible);
    item->syncContent();
}

void SceneUndoWrapper::restoreElementData(const QString &uid, const QString &xml,
                                          const ComponentRefreshContext &context)
{
    GraphicsItemEditor *item = mScene->findItemByUid(uid);
    if (!item || !item->data())
        return;
    // The data is reloaded first, because the web view and the item are brought up to date from it
    // in the branches below.
    item->data()->fromString(xml);
    if (PageItem *component = dynamic_cast<PageItem *>(item)) {
        mScene->webViewProxy()->modifyComps(component, context);
        component->syncContent();
    } else {
        // A handle (anchor, frame) shows its data's position only.
        item->loadGeometry();
        item->update();
    }
}

void SceneUndoWrapper::setPageHeight(const ScreenResponsive &screen, int height)
{
    BasePage *page = mScene->currentPage();
    PageResponsiveData *record = page ? page->responsiveData(screen) : nullptr;
    if (screen == ScreenRespManager::instance()->current()) {
        // The scene takes the height even when there is no page or no record for the screen.
        if (record)
            record->setPageHeight(height);
        mScene->setPageHeight(height);
        return;
    }
    if (!record)
        return;
    // Computed before the record is overwritten, or the shift would be 0. Going from 1000 to 1200
    // moves bottom-anchored components by 200, and the undo moves them by -200.
    const int shift = height - record->pageHeight();
    record->setPageHeight(height);
    for (PageItem *item : mScene->currentPageItems()) {
        if (item->isAnchoredToPageBottom())
            ElementRecordWriter::shiftVertically(item->data(), screen, shift);
    }
}
