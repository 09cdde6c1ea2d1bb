/*
 * Shows the current page as graphics items and turns mouse, drop and inspector input into changes
 * of it. Loading a page empties the scene and has the page put its items back, so item pointers do
 * not outlive a load and uids carry the selection across. Drops and inspector edits are pushed as
 * undo commands on one stack, whose modified signal marks the page unsaved. Selection changes from
 * Qt and from code meet in onSelectionChange, which completes groups, chooses the item that leads
 * a drag and informs the editor. Scene coordinates are page coordinates moved right by a margin.
 */
#include "Scene.h"
#include "DatasMultiPart/ComponentDescriptor.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "ComponentItems/Ecwid/FrameExtensibleItem.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/PastedFormIdentifiers.h"
#include "ComponentItems/WebAnchor/AnchorItem.h"
#include "Controls/ImageLoader.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataFrameExtensible.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DataItemGeometry.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "DragDrop/DragContainerObject.h"
#include "DrawUtils.h"
#include "EditorPixel/ClickInfoHandler.h"
#include "EditorPixel/EnsureVisibleItemHandler.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/InspectorSizeChange.h"
#include "EditorPixel/ItemSnapping.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/Undo/AddRemoveCommand.h"
#include "EditorPixel/Undo/ChangeGeometryCommand.h"
#include "EditorPixel/Undo/DevOptionsCommand.h"
#include "EditorPixel/Undo/FluidifyCommand.h"
#include "EditorPixel/Undo/LockToPageCommand.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "EditorPixel/Undo/SceneUndoWrapper.h"
#include "EditorPixel/VerticalHandleItem.h"
#include "EditorPixel/View.h"
#include "GeneralGui/EditorUiStyle.h"
#include "ImageLoaderDelegate.h"
#include "MainToolBarAndMenu/MenuEdition.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "MessageBoxKalve.h"
#include "Project/Page.h"
#include "Project/PageSceneContext.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SpeedTestAnalyzer.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

Scene::Scene(QObject *parent) : QGraphicsScene(parent)
{
    // Without a spatial index, adding and moving items costs little, while a call of items()
    // searches them linearly.
    setItemIndexMethod(NoIndex);
    mRendererContext = new RendererContext(this);
    // A picture that arrives repaints the whole scene, whichever item asked for it.
    connect(mRendererContext->imageLoader(), &ImageLoaderDelegate::requestRepaintItem, this,
            [this]() { update(); });
    setBackgroundBrush(EditorUiStyle::color(0));
    mEnsureVisibleHandler = new EnsureVisibleItemHandler(this);

    GuiEditorSignalConnector *hub = GuiEditorSignalConnector::instance();
    connect(this, &QGraphicsScene::selectionChanged, this, &Scene::onSlotSelectionChangeFromSceneObject);
    connect(hub, &GuiEditorSignalConnector::requestViewPage, this, &Scene::onLoadPage);
    connect(hub, &GuiEditorSignalConnector::geometryChangeFromInspector, this,
            &Scene::onGeometryChangeFromInspector);
    // Texts flow again round a moved or resized component.
    if (TextWrappingSceneManager *wrapping = TextWrappingSceneManager::instance()) {
        connect(hub, &GuiEditorSignalConnector::selectionSceneMoved, wrapping,
                &TextWrappingSceneManager::refreshAll);
        connect(hub, &GuiEditorSignalConnector::selectionSceneResized, wrapping,
                &TextWrappingSceneManager::refreshAll);
    }
    mClickInfo = new ClickInfoHandler();
    mClickInfo->setParent(this);
    // Started by a double click that nothing else took. The short delay lets the handling of that
    // event end before the page settings open.
    mPagePropertiesTimer.setSingleShot(true);
    mPagePropertiesTimer.setInterval(150);
    connect(&mPagePropertiesTimer, &QTimer::timeout, this, &Scene::delayedOpenPageProperties);

    // Creates the height limiter and the web view proxy, which other methods use without a null
    // test, so it has to run before the scene is put to use.
    reset(true);

    mUndoWrapper = new SceneUndoWrapper(this);
    mActionsHandler = new SceneEditorActionsHandler(this);
    connect(&mUndoStack, &EditorUndoRedoStack::modified, this, &Scene::onPageModified);
    ScreenRespManager *screens = ScreenRespManager::instance();
    connect(screens, &ScreenRespManager::screenChangeProcessing, this, &Scene::onScreenChangeProcessing);
    connect(screens, &ScreenRespManager::screenChanged, this, &Scene::onScreenChange);
    ManagerCurrentPage *pages = ManagerCurrentPage::instance();
    connect(pages, &ManagerCurrentPage::backgroundPropertiesChanged, this,
            &Scene::onBackgroundPropertiesChange);
    ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
    connect(proxy, &ProjectProxyGlobal::pageRemoved, this, &Scene::onPageRemoved);
    connect(proxy, &ProjectProxyGlobal::aboutToBeLoaded, this, &Scene::onProjectAboutToLoad);
    connect(proxy, &ProjectProxyGlobal::closed, this, &Scene::onProjectClose);

    mBackgroundLoader = new ImageLoader(this);
    connect(mBackgroundLoader, &ImageLoader::imageLoaded, this, &Scene::onImageBgLoaded);
    connect(ManagerFilterVisibility::instance(), &ManagerFilterVisibility::visibilityFilteringChanged, this,
            &Scene::updateMagneticStaticLines);
    connect(pages, &ManagerCurrentPage::currentPageTemplateChanged, this, &Scene::onTemplateChange);
}

Scene::~Scene()
{
    // The items go first: their destruction must not reach a half-destroyed scene.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &Scene::onSlotSelectionChangeFromSceneObject);
    clear();
}

// Gives null when the context holds no scene or one of another class.
Scene *Scene::sceneOf(const PageSceneContext &context)
{
    return dynamic_cast<Scene *>(context.scene);
}

BasePage *Scene::currentPage() const
{
    ManagerCurrentPage *manager = ManagerCurrentPage::instance();
    return manager ? manager->currentPage() : nullptr;
}

// A scene can exist without a view, so callers have to test the result.
QGraphicsView *Scene::firstView() const
{
    const QList<QGraphicsView *> list = views();
    return list.isEmpty() ? nullptr : list.first();
}

// Both mapped through the view's transform, so the area and the cursor stay
// right at any zoom and scroll position.
QRectF Scene::visiblePageArea() const
{
    QGraphicsView *view = firstView();
    if (!view)
        return QRectF();
    return mapRectToPage(view->mapToScene(view->viewport()->rect()).boundingRect());
}

QPointF Scene::cursorPagePosition() const
{
    QGraphicsView *view = firstView();
    if (!view)
        return QPointF();
    return mapToPage(view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos())));
}

// Items that come from the page's layers are passed over; only those of the current page write
// their geometry back to their data.
void Scene::storeCurrentPageItems()
{
    for (GraphicsItemEditor *item : editorItems()) {
        if (item->belongsToCurrentPage())
            item->storeGeometry();
    }
}

namespace {

// The items of the list that are of class T, in list order.
template<class T, class Source> QList<T *> sceneItemsOfClass(const QList<Source *> &items)
{
    QList<T *> result;
    for (Source *item : items) {
        if (auto *found = dynamic_cast<T *>(item))
            result.append(found);
    }
    return result;
}

template<class T, class Predicate> QList<T *> sceneItemsWhere(const QList<T *> &items, Predicate predicate)
{
    QList<T *> result;
    std::copy_if(items.begin(), items.end(), std::back_inserter(result), predicate);
    return result;
}

} // namespace

// Ascending order runs from the bottom of the stacking to the top, so a search that stops at the
// first match, as in findItemByUid, meets the lowest item first.
QList<GraphicsItemEditor *> Scene::editorItems() const
{
    return sceneItemsOfClass<GraphicsItemEditor>(items(Qt::AscendingOrder));
}

QList<PageItem *> Scene::pageItems() const
{
    return sceneItemsOfClass<PageItem>(items(Qt::AscendingOrder));
}

QList<PageItem *> Scene::currentPageItems() const
{
    return sceneItemsWhere(pageItems(), [](PageItem *item) { return item->belongsToCurrentPage(); });
}

QList<GraphicsItemEditor *> Scene::selectedEditorItems() const
{
    QList<GraphicsItemEditor *> list = sceneItemsOfClass<GraphicsItemEditor>(selectedItems());
    // A handle being dragged is selected in place of its owner.
    for (PageItemMiniAnchor *handle : sceneItemsOfClass<PageItemMiniAnchor>(selectedItems())) {
        // The test keeps an owner that is itself selected from being listed twice.
        if (!list.contains(handle->owner()))
            list.append(handle->owner());
    }
    return list;
}

QList<GraphicsItemEditor *> Scene::selectedEditableItems() const
{
    return sceneItemsWhere(selectedEditorItems(),
                           [](GraphicsItemEditor *item) { return item->isEditable(); });
}

QList<PageItem *> Scene::selectedPageItems() const
{
    return sceneItemsOfClass<PageItem>(selectedEditorItems());
}

QList<PageItem *> Scene::selectedEditablePageItems() const
{
    return sceneItemsWhere(selectedPageItems(), [](PageItem *item) { return item->isEditable(); });
}

// Reads the items' own selected flag and not Qt's selection, so that anchors, which keep theirs
// apart, are included. loadPage and onScreenChange use these uids to select the same items again.
QStringList Scene::selectedUids() const
{
    QStringList uids;
    for (GraphicsItemEditor *item : editorItems()) {
        if (item->isItemSelected())
            uids.append(item->uid());
    }
    return uids;
}

GraphicsItemEditor *Scene::findItemByUid(const QString &uid) const
{
    for (GraphicsItemEditor *item : editorItems()) {
        if (item->uid() == uid)
            return item;
    }
    return nullptr;
}

// Compares uids for equality and nothing more, so an empty uid would gather the items whose group
// uid is empty. extendSelectionToGroups therefore tests hasGroup first.
QList<PageItem *> Scene::pageItemsOfGroup(const QString &groupUid) const
{
    return sceneItemsWhere(pageItems(), [&groupUid](PageItem *item) { return item->groupUid() == groupUid; });
}

// The page's left edge stands HORIZONTAL_MARGIN to the right of the scene's origin while their
// tops coincide, so x changes and y does not. The three mappings below follow the same rule.
QPointF Scene::mapToPage(const QPointF &point) const
{
    return point - QPointF(HORIZONTAL_MARGIN, 0);
}

QPointF Scene::mapFromPage(const QPointF &point) const
{
    return point + QPointF(HORIZONTAL_MARGIN, 0);
}

QRectF Scene::mapRectToPage(const QRectF &rect) const
{
    return rect.translated(-HORIZONTAL_MARGIN, 0);
}

QRectF Scene::mapRectFromPage(const QRectF &rect) const
{
    return rect.translated(HORIZONTAL_MARGIN, 0);
}

// The result is in page pixels. An empty list gives a null rectangle, whose bottom is 0.
QRectF Scene::itemsBoundingRect(const QList<GraphicsItemEditor *> &items) const
{
    QRectF result;
    for (GraphicsItemEditor *item : items) {
        const QRectF rect = item->boundingRectAt(mapToPage(item->pos()));
        result = result.isNull() ? rect : result.united(rect);
    }
    return result;
}

int Scene::itemsBottom() const
{
    QList<GraphicsItemEditor *> items;
    for (GraphicsItemEditor *item : editorItems()) {
        const auto *pageItem = dynamic_cast<PageItem *>(item);
        // Items anchored to the page bottom follow the page height. Counting them in the scene
        // height would keep it from shrinking with the page.
        if (item->isEditable() && !(pageItem && pageItem->isAnchoredToPageBottom()))
            items.append(item);
    }
    return int(itemsBoundingRect(items).bottom());
}

double Scene::zoomForCurrentScreen() const
{
    // A screen without a stored zoom is shown at 1.
    return mZoomPerScreen.value(ScreenRespManager::instance()->current(), 1.0);
}

void Scene::setZoomForScreen(const ScreenResponsive &screen, double zoom)
{
    mZoomPerScreen.insert(screen, zoom);
}

// Creates the items of one document, which may be the page's own or that of a layer, and notes
// whether two components share a z value. If none do, the stored values stay as they are.
void Scene::placePageDocumentItems(const PageSceneContext &context, BasePageData *document)
{
    if (!document)
        return;
    QList<PageItem *> components;
    QSet<int> seen;
    bool repeated = false;
    for (DataSerializableItem *object : document->items()) {
        GraphicsItemEditor *item = createSceneItem(context, document, object);
        // An object without an item, or with one that is not a page item, takes no part in the z
        // check.
        auto *pageItem = dynamic_cast<PageItem *>(item);
        if (!pageItem)
            continue;
        pageItem->responsiveRecord(ScreenResponsive());
        const int z = pageItem->componentZ();
        repeated = repeated || seen.contains(z);
        seen.insert(z);
        components.append(pageItem);
    }
    if (!repeated)
        return;
    // Spreads the values out in document order; saved with the page.
    for (int i = 0; i < components.size(); ++i) {
        DataItemBase *component = components.at(i)->dataItemBase();
        // Three components with z values 1, 1 and 2 become 1, 6 and 12. The sum is made in 64
        // bits, so a large z does not overflow an int before setZ receives it.
        component->setZ(qint64(component->z()) + 5 * i);
    }
}

GraphicsItemEditor *Scene::createSceneItem(const PageSceneContext &context, BasePageData *document,
                                           DataSerializableItem *object)
{
    // layerOfDocument reads the current page without a null test, so this check has to come first.
    if (!currentPage())
        return nullptr;
    GraphicsItemEditor *item = object->createEditorItem();
    if (!item)
        return nullptr;
    // Data and layer are set before the item enters the scene, so that addToScene finds both in
    // place. addItemFromXml keeps the same order.
    item->setData(object);
    item->pageContext().setPage(document, layerOfDocument(document));
    item->addToScene(context);
    return item;
}

// Finds the layer by comparing document pointers, starting with the page's own document. The
// current page must not be null.
int Scene::layerOfDocument(BasePageData *document) const
{
    BasePage *page = currentPage();
    if (page->pageData() == document)
        return ItemPageContext::LAYER_PAGE;
    // A page of another class, such as a template open for editing, has no layers to compare.
    auto *sitePage = qobject_cast<Page *>(page);
    if (!sitePage)
        return ItemPageContext::LAYER_NONE;
    // A layer that is not set gives null here. That matches nothing as long as the document is not
    // null, which placePageDocumentItems sees to by returning early.
    const auto documentOf = [](PageTemplate *layer) {
        return layer ? layer->pageData() : nullptr;
    };
    if (documentOf(sitePage->layer()) == document)
        return ItemPageContext::LAYER_TOP;
    if (documentOf(sitePage->bottomLayer()) == document)
        return ItemPageContext::LAYER_BOTTOM;
    if (documentOf(sitePage->masterTemplate()) == document)
        return ItemPageContext::LAYER_MASTER;
    if (documentOf(sitePage->masterBottomTemplate()) == document)
        return ItemPageContext::LAYER_MASTER_BOTTOM;
    return ItemPageContext::LAYER_NONE;
}

// Adds copies of the objects in the XML and returns the uids of those added. Unreadable XML and a
// lone form input give an empty list, and objects that are refused are left out of it. A given
// macro text joins the additions into one undo step.
QStringList Scene::addItemsFromData(const QByteArray &xml, InsertionContext &context,
                                    const QString &macroText)
{
    // The search starts at 0, so negative z values on the page do not lower the base for the new
    // components.
    int maxZ = 0;
    for (PageItem *item : currentPageItems())
        maxZ = std::max(maxZ, item->componentZ());
    DragContainerObject container;
    if (!container.fromUtf8(xml))
        return {};
    context.setItemCount(container.count());
    // The message is shown from a timer, so that the click or drop being handled ends before the
    // box opens.
    if (isLoneInputWithoutForm(container)) {
        QTimer::singleShot(INPUT_WARNING_DELAY_MS, this, &Scene::delayedMessageForInputFomularyField);
        return {};
    }
    const PastedFormIdentifiers pastedForms(container);

    // The united rectangle of the set is measured in a loop of its own, because prepareInsertion
    // gets the context for the first object already. Components without a record for the context's
    // screen do not count.
    QRectF itemsRect;
    for (Serializable *object : container.objects()) {
        auto *component = dynamic_cast<DataItemBase *>(object);
        DataResponsiveComp *record = component ? component->responsiveComp(context.screenKey()) : nullptr;
        if (!record)
            continue;
        const QRectF rect = record->geometry().boundingRect();
        itemsRect = itemsRect.isNull() ? rect : itemsRect.united(rect);
    }
    context.setItemsRect(itemsRect);

    QStringList uids;
    QStringList refused;
    for (Serializable *object : container.objects()) {
        auto *item = dynamic_cast<DataSerializableItem *>(object);
        if (!item)
            continue;
        // The container keeps its original and the clone is changed instead. The unique_ptr frees
        // the clone at the end of the round, whether it was added or skipped.
        std::unique_ptr<Serializable> clone(item->slowClone());
        auto *cloneItem = dynamic_cast<DataSerializableItem *>(clone.get());
        if (!cloneItem)
            continue;
        // An object the editor cannot show would be added out of sight, in
        // an undo step that seems to do nothing.
        if (!std::unique_ptr<GraphicsItemEditor>(cloneItem->createEditorItem())) {
            const QString name = cloneItem->descriptor().name;
            refused << (name.isEmpty() ? cloneItem->className() : name);
            continue;
        }
        if (dynamic_cast<DataFrameExtensible *>(cloneItem) && currentPage() &&
            !currentPage()->frameItems().isEmpty()) {
            MessageBoxKalve::warning(firstView(), QString(), tr("Can't add several frame object in a page !"),
                                     QMessageBox::Ok);
            continue;
        }
        // The clone takes its new uids before rebind sees it beside the original, and before
        // getUID is read for the returned list. Reading earlier would return uids that are not
        // those of the added objects.
        cloneItem->renewRecursiveUID();
        pastedForms.rebind(object, cloneItem);
        cloneItem->prepareInsertion(context);
        // With a highest z of 40 on the page, components stored at 3 and 7 land at 48 and 52. They
        // get the same shift and so keep their order among themselves.
        if (auto *component = dynamic_cast<DataItemBase *>(cloneItem))
            component->setZ(qint64(component->z()) + maxZ + 5);
        // Opened on the first add only: an empty group would be an undo step that does nothing.
        if (uids.isEmpty() && !macroText.isEmpty())
            mUndoStack.beginMacro(macroText);
        uids.append(cloneItem->getUID());
        // The command keeps its own copy; its first redo adds the object.
        mUndoStack.push(new AddRemoveCommand(this, 0, 1, cloneItem));
    }
    // The macro was opened with the first uid, so this condition closes it exactly when it was
    // opened.
    if (!uids.isEmpty() && !macroText.isEmpty())
        mUndoStack.endMacro();
    if (!refused.isEmpty()) {
        refused.removeDuplicates();
        MessageBoxKalve::warning(firstView(), QString(),
                                 tr("This version cannot show these objects on the page, so they were "
                                    "not added: %1")
                                     .arg(refused.join(QStringLiteral(", "))),
                                 QMessageBox::Ok);
    }
    return uids;
}

bool Scene::isLoneInputWithoutForm(const DragContainerObject &container) const
{
    // An input that comes together with other objects is let through, since its form may be among
    // them.
    if (container.count() != 1)
        return false;
    auto *input = dynamic_cast<DataItemFormV2Input *>(container.first());
    return input && !input->findAssociatedForm(currentPage());
}

void Scene::delayedMessageForInputFomularyField()
{
    MessageBoxKalve::warning(firstView(), QString(),
                             QCoreApplication::translate(
                                 "DataItemForm", "You should add a formulary button before add form input !"),
                             QMessageBox::Ok);
}

void Scene::addComponentFromClick(const QByteArray &xml)
{
    InsertionContext context(InsertionMode::Click, ProjectProxyGlobal::currentProject(), this);
    addItemsFromData(xml, context);
}

// Adds the first object of the XML straight to the page's data, without an undo command, then
// places and selects it.
void Scene::addItemFromXml(const QByteArray &xml)
{
    BasePage *page = currentPage();
    if (!page || !page->pageData())
        return;
    DragContainerObject container;
    if (!container.fromUtf8(xml))
        return;
    auto *object = dynamic_cast<DataSerializableItem *>(container.first());
    if (!object)
        return;
    std::unique_ptr<Serializable> clone(object->slowClone());
    auto *cloneItem = dynamic_cast<DataSerializableItem *>(clone.get());
    GraphicsItemEditor *item = cloneItem ? cloneItem->createEditorItem() : nullptr;
    if (!item)
        return;
    // From here on the page's list holds the object, so the unique_ptr gives it up at once. A
    // return before this line frees the clone and leaves the page unchanged.
    page->pageData()->items().append(cloneItem);
    clone.release();
    item->setData(cloneItem);
    item->pageContext().setPage(page->pageData(), ItemPageContext::LAYER_PAGE);
    PageSceneContext context;
    context.scene = this;
    context.page = page;
    context.layer = page;
    item->addToScene(context);
    unselectAll();
    if (auto *pageItem = dynamic_cast<PageItem *>(item)) {
        pageItem->setProgrammaticChange(true);
        // The base class version is named because it gives the item's centre, whereas the page
        // item's own pagePosition gives its corner.
        QPointF centre = pageItem->GraphicsItemEditor::pagePosition();
        // Moves the centre in place where the page's limits require it. The corrected centre is
        // applied and then stored, so the item and its data agree.
        ItemSnapping::clampToPage(pageItem, centre);
        pageItem->applyGeometry(QRectF(centre, pageItem->rect().size()), pageItem->rotation());
        pageItem->storeGeometry();
        pageItem->setItemSelected(true);
        pageItem->setProgrammaticChange(false);
    }
    mWebViewProxy->reloadItem(item->uid());
}

void Scene::selectItemsWithIds(const QStringList &uids, bool ensureVisible)
{
    // The guard silences the clearing, and the items are then selected silently, so listeners hear
    // of one change from the call below and not of an empty selection in between.
    mSelectionGuard = true;
    unselectAll();
    mSelectionGuard = false;
    for (const QString &uid : uids) {
        if (GraphicsItemEditor *item = findItemByUid(uid))
            item->setSelectedSilently(true);
    }
    // Runs for an empty or unknown list of uids too, and then announces that nothing is selected.
    onSelectionChange(QStringLiteral("selectItemsWithIds"));
    if (!ensureVisible || uids.isEmpty())
        return;
    // Just the first uid is scrolled to. If it has no item in the scene, the view stays where it
    // is.
    GraphicsItemEditor *first = findItemByUid(uids.first());
    QGraphicsView *view = firstView();
    if (first && view)
        view->ensureVisible(first, 20, 20);
}

void Scene::unselectAll()
{
    clearSelection();
    // Anchors keep their selection outside Qt's: they are deselected through their own flag.
    for (GraphicsItemEditor *item : editorItems()) {
        // Page items are left to clearSelection above, and so is an item that Qt still counts as
        // selected.
        if (item->isItemSelected() && !dynamic_cast<PageItem *>(item) && !item->isSelected()) {
            item->setItemSelected(false);
            item->update();
        }
    }
}

void Scene::unselectAllSilently()
{
    // The former value is put back, so the method can also be called while the guard is already
    // set.
    const bool previous = mSelectionGuard;
    mSelectionGuard = true;
    unselectAll();
    mSelectionGuard = previous;
}

void Scene::setPageHeight(int height)
{
    // The bar's old y is noted before updateSceneRect places it at the new height, since
    // moveAnchoredItems needs the start of the movement and it could not be read afterwards.
    mLimiter->setPressY(mLimiter->y());
    mPageSize.setHeight(height);
    updateSceneRect();
    // Items of a page being loaded are placed for its height already: the
    // bottom-anchored ones of its layers must not move by the whole height.
    if (!mLoadingPage)
        mLimiter->moveAnchoredItems();
}

void Scene::markSaved()
{
    setFlagModified(false);
}

void Scene::setFlagModified(bool modified)
{
    applyModified(modified);
    emit flagModifiedChanged(modified);
}

// Sets the mark and the window title without a signal. reset and loadPage call it directly;
// setFlagModified adds the signal for listeners.
void Scene::applyModified(bool modified)
{
    mModified = modified;
    if (MainWindowTitleManager *title = MainWindowTitleManager::instance())
        title->setModificationPending(modified);
}

void Scene::reset(bool clearUndo)
{
    // Announced, so that no listener keeps an item that is about to be deleted.
    unselectAll();
    if (clearUndo)
        mUndoStack.clear();
    // Both members hold bare item pointers, which would dangle once clear() has deleted the items.
    mLastPressedItem = nullptr;
    mLastSelection.clear();
    clear();
    // The proxy is created on the first reset and kept by the later ones, as it is not one of the
    // items that clear() deletes.
    if (!mWebViewProxy)
        mWebViewProxy = new WebViewCompProxyHandler(this);
    // clear() has deleted the former limiter with the other items, so a new one is needed each
    // time, and nothing may keep a pointer to the old one.
    mLimiter = new PageHeightLimiterItem();
    addItem(mLimiter);
    mMagneticLines.clear();
    mPageSize.setWidth(ScreenRespManager::instance()->current());
    applyModified(false);
}

void Scene::loadPage(const PageLoadOptions &options)
{
    // Taken as uids and before the reset, which deletes the items themselves.
    const QStringList selection = options.keepSelection ? selectedUids() : QStringList();
    // A reload of the page shown keeps its unsaved changes marked.
    const bool keepModified = !options.clearUndo && mModified;
    reset(options.clearUndo);
    if (keepModified)
        applyModified(true);
    PageSceneContext context;
    context.scene = this;
    context.page = currentPage();
    // Without a current page the scene stays empty but for the limiter.
    if (context.page) {
        mLoadingPage = true;
        context.page->putInScene(context);
        mLoadingPage = false;
    }
    // Cleared again after the items are placed, so that nothing pushed meanwhile can be undone on
    // the freshly loaded page.
    if (options.clearUndo)
        mUndoStack.clear();
    // Comes after the items have been placed, since the proxy reloads those it finds in the scene.
    mWebViewProxy->reloadAllItems();
    if (options.keepSelection)
        selectItemsWithIds(selection, false);
}

// The common end of selection changes, from Qt's signal and from code that selects silently. The
// order matters: groups are completed first, so that the drag state, the announced object and the
// stored list describe the same selection.
void Scene::onSelectionChange(QString inf)
{
    Q_UNUSED(inf)
    if (mSelectionGuard || mSelectionChangeRunning)
        return;
    // Selecting group members, or a listener reacting to the signals, can lead back here. The flag
    // makes such a nested call return at once.
    mSelectionChangeRunning = true;
    extendSelectionToGroups();
    GuiEditorSignalConnector *hub = GuiEditorSignalConnector::instance();
    emit hub->selectionSceneAboutToChange();
    // Locked items do not count in what is announced: a selection of one locked item goes out as
    // KIND_NOTHING.
    const QList<GraphicsItemEditor *> list = selectedEditableItems();
    refreshStackingAndSelection();
    SelectionChangeObject change;
    change.kind = list.isEmpty() ? SelectionChangeObject::KIND_NOTHING
                                 : (list.size() == 1 ? SelectionChangeObject::KIND_ONE
                                                     : SelectionChangeObject::KIND_SEVERAL);
    change.item = list.size() == 1 ? list.first() : nullptr;
    emit hub->selectionChangeFromScene(change);
    emit hub->selectionSceneChange();
    // Stored after the signals, so the member still holds the former selection while listeners
    // run.
    mLastSelection = list;
    mSelectionChangeRunning = false;
}

void Scene::onSelectionChange()
{
    onSelectionChange(QString());
}

void Scene::extendSelectionToGroups()
{
    // While isolation is active groups are not completed, so one member can be selected alone.
    if (ManagerFilterVisibility::instance()->isIsolationActive())
        return;
    QStringList groups;
    for (PageItem *item : selectedPageItems()) {
        if (item->hasGroup() && !groups.contains(item->groupUid()))
            groups.append(item->groupUid());
    }
    // The uids were collected before members are selected here, so the list being walked does not
    // change.
    for (const QString &group : groups) {
        for (PageItem *item : pageItemsOfGroup(group))
            item->setSelectedSilently(true);
    }
}

void Scene::onSlotSelectionChangeFromSceneObject()
{
    int pageItemCount = 0;
    int otherCount = 0;
    const QList<QGraphicsItem *> selection = selectedItems();
    for (QGraphicsItem *item : selection) {
        if (dynamic_cast<PageItem *>(item))
            ++pageItemCount;
        else if (!dynamic_cast<PageItemMiniAnchor *>(item))
            ++otherCount;
    }
    // Page items are not kept selected together with items of other kinds, and page items win.
    // Handles do not count as another kind, since one being dragged is selected in place of its
    // owner.
    if (pageItemCount > 0 && otherCount > 0) {
        for (QGraphicsItem *item : selection) {
            if (dynamic_cast<PageItem *>(item))
                continue;
            // The scene's signals are blocked during the change; otherwise each deselection would
            // emit selectionChanged and call this slot again. The loop drops a selected handle as
            // well.
            const bool blocked = blockSignals(true);
            item->setSelected(false);
            blockSignals(blocked);
        }
    }
    onSelectionChange(QStringLiteral("onSlotSelectionChangeFromSceneObject"));
}

// Rebuilds the drag state of the selected page items and the stacking of the scene's editor items.
// One movable item becomes the leader and holds the rest as its followers; with no movable item
// there is no leader, and the selected items then hold null for it.
void Scene::refreshStackingAndSelection()
{
    const QList<PageItem *> selected = selectedPageItems();
    const QList<PageItem *> editable = selectedEditablePageItems();
    QList<PageItem *> movable;
    for (PageItem *item : editable) {
        if (!item->isEditingBlocked() && item->belongsToCurrentPage())
            movable.append(item);
    }
    PageItem *leader = nullptr;
    // The item pressed last leads if it can move. Otherwise, for instance after a selection made
    // by code, the first movable one does.
    if (!movable.isEmpty())
        leader = movable.contains(mLastPressedItem) ? mLastPressedItem : movable.first();

    // Clears what remains of the former selection. Items that are still selected are reset as well
    // and filled in again below.
    for (PageItem *item : pageItems()) {
        if (item != leader && item->dragState().selected) {
            item->dragState().reset();
            item->refreshHandles();
            item->update();
        }
    }
    if (leader) {
        leader->dragState().leader = true;
        // The followers are taken from the whole selection, locked items included, and not just
        // from the movable ones. The leader must not be among its own followers.
        leader->dragState().followers = selected;
        leader->dragState().followers.removeAll(leader);
    }
    for (PageItem *item : selected) {
        PageItemDragState &state = item->dragState();
        state.leaderItem = leader;
        state.selected = true;
        state.selectionCount = selected.size();
        // The two counts differ on purpose: with one editable and one locked item selected,
        // selectionCount is 2 while multipleSelection stays false.
        state.multipleSelection = editable.size() > 1;
        item->rememberPosition();
        item->refreshHandles();
        item->update();
    }
    for (GraphicsItemEditor *item : editorItems()) {
        // Page items are stacked by their own value. Guides, anchors and other kinds start at
        // 1000000 to lie over them, and a selected one goes 100 higher than its neighbours.
        if (auto *pageItem = dynamic_cast<PageItem *>(item))
            item->setLayer(pageItem->stackingValue());
        else
            item->setLayer(1000000 + (item->isItemSelected() ? 100 : 0));
    }
}

void Scene::onLoadPage(PageOpeningContext context)
{
    // Saved before the pointer changes, because afterwards the current page would be the new one
    // and the changes of the old one would be missed.
    if (mModified)
        ManagerCurrentPage::instance()->saveCurrentPage();
    const SpeedTestAnalyzer timer(QStringLiteral("load page"));
    // The bare pointer is set first because updatePageBrush and loadPage read the new page through
    // currentPage(). The full setCurrentPage follows once the items exist.
    ManagerCurrentPage::instance()->setCurrentPagePointer(context.page);
    updatePageBrush();
    loadPage({true, false});
    ManagerCurrentPage::instance()->setCurrentPage(context.page);
    emit loaded();
    updateSceneRect();
}

void Scene::onTemplateChange()
{
    onBackgroundPropertiesChange();
    updateSceneRect();
}

void Scene::onBackgroundPropertiesChange()
{
    // The reload builds the items anew from the page's data, so the state in the scene has to be
    // stored first or it would be lost.
    if (BasePage *page = currentPage())
        page->storeSceneState(this);
    loadPage({false, true});
}

void Scene::onPageRemoved(QString id)
{
    // The removal of a page that is not shown leaves the scene and its undo history alone.
    BasePage *page = currentPage();
    if (page && page->uid() == id)
        reset(true);
}

void Scene::onProjectAboutToLoad()
{
    if (auto *view = qobject_cast<View *>(firstView())) {
        view->setZoom(1);
        // This slot runs for each project that is loaded. Without UniqueConnection one zoom change
        // would call the slot once per project opened so far.
        connect(view, &View::zoomForcedToChange, this, &Scene::onZoomForcedToChangeFromView,
                Qt::UniqueConnection);
    }
    // drawBackground paints no page until this is set.
    mProjectOpen = true;
}

void Scene::onProjectClose()
{
    mProjectOpen = false;
    // Now, while the closing project's pages still exist: its items must
    // not outlive them, nor its selection, edition or undo history.
    reset(true);
    // Told, so that nothing offers to save a page that is gone.
    setFlagModified(false);
    // Nothing of a page is shown until the next project's, not even its
    // bottom; all that was painted goes.
    mLimiter->hide();
    update();
}

void Scene::onZoomForcedToChangeFromView(double zoom)
{
    Q_UNUSED(zoom)
    for (GraphicsItemEditor *item : editorItems())
        item->updateOnViewChange();
}

void Scene::onScreenChangeProcessing(ScreenResponsive screen_before, ScreenResponsive screen_after)
{
    // The zoom of the new screen is applied even when no page is open.
    if (auto *view = qobject_cast<View *>(firstView()))
        view->setZoom(mZoomPerScreen.value(screen_after, 1.0));
    BasePage *page = currentPage();
    if (!page)
        return;
    page->responsiveData(screen_before);
    mPageSize.setWidth(screen_after);
    // Without a record for the new screen the height of the former one stays in use.
    if (PageResponsiveData *record = page->responsiveData(screen_after))
        mPageSize.setHeight(record->pageHeight());
    // The bar's starting point is put at the new height as well, so that the difference between
    // the two screens' heights is not taken for a movement of the bar.
    mLimiter->setPressY(mPageSize.height());
    updateSceneRect();
}

void Scene::onScreenChange()
{
    // Selecting the same uids again sends the selection signals anew, so listeners read the values
    // for the new screen. The uids are collected before the call clears the selection.
    selectItemsWithIds(selectedUids(), true);
    updateSceneRect();
    if (QGraphicsView *view = firstView())
        view->viewport()->repaint();
}

void Scene::onPageModified()
{
    setFlagModified(true);
}

// Sizes the scene from the page height and the lowest component, then places the limiter and
// computes the magnetic lines from the result. Without a view it does nothing.
void Scene::updateSceneRect()
{
    QGraphicsView *view = firstView();
    if (!view)
        return;
    view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int width = mPageSize.width() + 2 * HORIZONTAL_MARGIN;
    // The height with its reserve is rounded up to a full hundred: a sum of 1234 gives 1300, and
    // 1300 stays 1300.
    int height = int(std::ceil((mPageSize.height() + BOTTOM_RESERVE) / 100.0) * 100);
    if (height <= MINIMUM_HEIGHT)
        height = MINIMUM_HEIGHT;
    // A component that reaches below the page stretches the scene, so that it can still be
    // scrolled to.
    height = std::max(height, itemsBottom());
    setSceneRect(QRectF(0, 0, width, height));
    mLimiter->place(this);
    updateMagneticStaticLines();
}

void Scene::updateMagneticStaticLines()
{
    // In grid mode the lines are neither computed nor repainted from here.
    if (isProjectGridMode())
        return;
    mMagneticLines.computeStaticLines(this);
    update();
}

void Scene::updatePageBrush()
{
    mPageBrush = QBrush(Qt::white);
    // The picture is loaded in the background and arrives in onImageBgLoaded. Dropping the old one
    // now keeps the former page's picture from showing in the meantime.
    mBackgroundPicture = QPixmap();
    BasePage *page = currentPage();
    BasePageData *document = page ? page->pageData() : nullptr;
    if (auto *pageData = dynamic_cast<PageData *>(document)) {
        PagePropertiesDatas &properties = pageData->properties();
        mPageBrush = QBrush(properties.backgroundColor().color());
        const QString picture = backgroundPicturePath(page->project(), properties);
        if (!picture.isEmpty())
            mBackgroundLoader->load(picture, QSize(), false);
    }
    // A template is shown on the colour chosen for the editor and has no background picture here.
    if (auto *layer = dynamic_cast<PageTemplateData *>(document))
        mPageBrush = QBrush(layer->properties().editorColor().color());
    update();
}

// Returns an empty path when there is no project, no picture is set, the project has no resource
// handler or the file is not found; the caller then loads nothing.
QString Scene::backgroundPicturePath(const Project *project, PagePropertiesDatas &properties)
{
    const WebImageSource &source = properties.backgroundImage();
    if (!project || source.isUuidResEmpty() || !project->resourcesHandler())
        return QString();
    const RefResourceFileEntry *entry = project->resourcesHandler()->findFile(source.uuidRes());
    return entry ? entry->localFilePath(project) : QString();
}

void Scene::onImageBgLoaded(QImage img)
{
    // Pixmaps are made here, on the GUI thread; the loader hands over an image.
    mBackgroundPicture = QPixmap::fromImage(img);
    update();
}

QRectF Scene::pageSceneRect() const
{
    // The page follows its bar while the bar is dragged.
    QRectF page = mPageSize.rect();
    // The larger value counts, so the painted page does not shrink past the bar's minimum even if
    // the bar is pulled higher.
    page.setBottom(std::max(mLimiter->y(), mLimiter->minimumY()));
    return mapRectFromPage(page);
}

void Scene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    BasePage *page = currentPage();
    if (!page || !mProjectOpen)
        return;
    const QRectF pageRect = pageSceneRect();
    // Just the exposed part is filled, which spares work when a small area is repainted.
    painter->fillRect(pageRect.intersected(rect), mPageBrush);
    auto *pageData = dynamic_cast<PageData *>(page->pageData());
    if (pageData && !mBackgroundPicture.isNull()) {
        DrawUtils::drawTiledPixmap(painter, mBackgroundPicture, rect.toAlignedRect(), pageRect.toRect(),
                                   pageData->properties().isRepeatHorizontal(),
                                   pageData->properties().isRepeatVertical());
    }
}

void Scene::drawForeground(QPainter *painter, const QRectF &rect)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawGuideLines(painter);
    QColor outline(Qt::blue);
    outline.setAlphaF(0.4);
    // A pen of width 0 is cosmetic: the outline stays one pixel wide at every zoom.
    painter->setPen(QPen(outline, 0));
    painter->setBrush(Qt::NoBrush);
    for (PageItem *item : selectedPageItems()) {
        // Smoothing is switched on for turned items alone, because it would blur the straight
        // edges of the others.
        painter->setRenderHint(QPainter::Antialiasing, item->rotation() != 0);
        painter->drawPolygon(item->polygonAt(item->pos()));
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    mMagneticLines.paint(painter, this);
    QGraphicsScene::drawForeground(painter, rect);
    const QString caption = emptyPageCaption();
    if (!caption.isEmpty())
        drawCaption(painter, caption, 25);
}

void Scene::drawGuideLines(QPainter *painter)
{
    const QRectF page = mapRectFromPage(mPageSize.rect());
    const QGraphicsView *view = firstView();
    const double zoom = zoomForCurrentScreen();
    // The scroll bar counts view pixels, so its value is divided by the zoom: 300 at zoom 2 is 150
    // in the scene.
    const int visibleTop = view ? int(view->verticalScrollBar()->value() / zoom) : 0;
    // An anchor's line stays readable over any colour of the page.
    painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    // Raster operations work on the bits of the colours. White ink gives the inverse of what lies
    // below, so on a white page the line comes out black.
    for (AnchorItem *anchor : anchorItems()) {
        QColor color(Qt::white);
        if (!anchor->belongsToCurrentPage()) {
            color = Qt::gray;
            color.setAlphaF(0.3);
        }
        painter->setPen(QPen(color, 0));
        const int y = int(anchor->y());
        painter->drawLine(QLineF(int(page.left()), y, int(page.right()), y));
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (FrameExtensibleItem *frame : sceneItemsOfClass<FrameExtensibleItem>(items(Qt::AscendingOrder))) {
        if (!frame->frame())
            continue;
        QColor color(Qt::cyan);
        if (!frame->belongsToCurrentPage()) {
            color = Qt::gray;
            color.setAlphaF(0.3);
        }
        painter->setPen(QPen(color, 0));
        const int y = int(frame->y());
        painter->drawLine(QLineF(int(page.left()), y, int(page.right()), y));
    }
    painter->setPen(QPen(Qt::cyan, 0));
    for (GraphicsItemEditor *item : visibleMagneticGuideItems()) {
        // The cast needs no test, since visibleMagneticGuideItems has already checked the class.
        auto *guide = static_cast<MagneticGuideItem *>(item);
        if (!guide->isOnCurrentScreen() || !guide->isEditable())
            continue;
        if (guide->guide()->isHorizontal()) {
            const int y = int(guide->y());
            painter->drawLine(QLineF(int(page.left()), y, int(page.right()), y));
        } else {
            // The head of the guide, its handle, stays clear.
            const int x = int(guide->x());
            // Dividing by the zoom keeps the gap at 11 pixels on the screen: at zoom 2 it is 5.5
            // in the scene. Adding visibleTop makes it follow the scrolling.
            painter->drawLine(QLineF(x, page.top() + visibleTop + 11 / zoom, x, page.bottom()));
        }
    }
}

int Scene::captionFontSize(double sceneWidth, int fontSize)
{
    return sceneWidth < 750 ? 14 : fontSize;
}

// Chooses the hint by the kind of page. Page items from layers count too, so a page that shows
// just a template's components gets no hint, while anchors and guides alone do not suppress it.
QString Scene::emptyPageCaption() const
{
    BasePage *page = currentPage();
    if (!page || !pageItems().isEmpty())
        return QString();
    if (auto *layer = qobject_cast<PageTemplate *>(page)) {
        if (layer->isMaster())
            return tr("This is a MASTER template, description");
        if (layer->isMasterBottom())
            return tr("This is a MASTER Bottom template, description");
        return tr("This is a template, description");
    }
    auto *sitePage = qobject_cast<Page *>(page);
    if (sitePage && sitePage->isHomePage())
        return tr("This is your home page, description");
    return tr("This is a empty page, description");
}

void Scene::drawCaption(QPainter *painter, const QString &text, int fontSize)
{
    QColor color(QStringLiteral("#4285f4"));
    color.setAlphaF(0.8);
    QSizeF box(750, 600);
    int margin = 50;
    const QRectF scene = sceneRect();
    fontSize = captionFontSize(scene.width(), fontSize);
    // A narrow scene gets a box of 95 percent of its width and a smaller margin, so that the frame
    // fits.
    if (scene.width() < 750) {
        box.setWidth(scene.width() * 0.95);
        margin = 20;
    }
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->setPen(color);
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(fontSize);
    font.setWeight(25);
    painter->setFont(font);
    // A scene 500 wide gives a box of 475 and a margin of 20, which leaves 475 - 80 = 395 for the
    // text. On a wide scene it is 750 - 200 = 550.
    const QRectF area(0, 0, box.width() - 4 * margin, box.height() - 4 * margin);
    QRectF textRect = painter->boundingRect(area, 0, text);
    textRect.moveCenter(scene.center());
    // Overrides the vertical part of the centring, so the text starts at 100 whatever the height
    // of the page. The frame begins one margin higher, at 50 on a wide scene.
    textRect.moveTop(100);
    const QRectF frame = textRect.adjusted(-margin, -margin, margin, margin);
    painter->setPen(QPen(color, 3, Qt::DashLine, Qt::FlatCap));
    painter->drawRoundedRect(frame, 9, 9);
    painter->setPen(color);
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter->restore();
}

QList<AnchorItem *> Scene::anchorItems() const
{
    return sceneItemsOfClass<AnchorItem>(items(Qt::AscendingOrder));
}

QList<GraphicsItemEditor *> Scene::visibleMagneticGuideItems() const
{
    return sceneItemsWhere(sceneItemsOfClass<GraphicsItemEditor>(items(Qt::AscendingOrder)),
                           [](GraphicsItemEditor *item) {
                               return dynamic_cast<MagneticGuideItem *>(item) && item->isVisible();
                           });
}

void Scene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        mLeftButtonDown = true;
    // The pick has settled the selection, so neither the click timing nor the automatic scrolling
    // is started for this press.
    if (pickStackedItem(event)) {
        event->ignore();
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // The selection is handed over before the base class delivers the press, since that delivery
    // may change it.
    mClickTiming.press(event->buttons(), selectedEditorItems());
    QGraphicsScene::mousePressEvent(event);
    // The grabber is known after the delivery above: it is the item that accepted the press, or
    // null.
    mClickTiming.pressTakenBy(mouseGrabberItem());
    const QList<GraphicsItemEditor *> selected = selectedEditorItems();
    const bool guideSelected = std::any_of(selected.begin(), selected.end(), [](GraphicsItemEditor *item) {
        return dynamic_cast<MagneticGuideItem *>(item) != nullptr;
    });
    // Dragging a magnetic guide does not start the automatic scrolling. The selection was read
    // again after the press, so a guide selected by this very press counts.
    if ((event->buttons() & Qt::LeftButton) && !guideSelected)
        mAutoScroll.start();
    update();
}

void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A release may go unseen by the scene, so the buttons are checked on each move to keep the
    // scrolling from running on.
    mAutoScroll.stopUnlessLeftButton(event->buttons());
    QGraphicsScene::mouseMoveEvent(event);
}

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        mLeftButtonDown = false;
        mMagneticLines.setVisible(this, false);
        mAutoScroll.stop();
    }
    QGraphicsScene::mouseReleaseEvent(event);
    // After the items' own release: a drag has ended and been recorded.
    mClickTiming.release(event->button(), event->modifiers(), selectedEditorItems());
}

void Scene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // A selection that exists is kept, even if the click is elsewhere. Otherwise the topmost
    // editor item under the cursor is selected, so that the menu has something to act on; the
    // descending order puts it first.
    if (selectedEditorItems().isEmpty()) {
        for (QGraphicsItem *item : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (auto *editorItem = dynamic_cast<GraphicsItemEditor *>(item)) {
                editorItem->setItemSelected(true);
                break;
            }
        }
    }
    MenuEdition menu(firstView(), nullptr, actionsHandler(), true);
    menu.exec(event->screenPos());
}

void Scene::keyPressEvent(QKeyEvent *event)
{
    if (handleSceneKeyPress(event, mActionsHandler)) {
        update();
        return;
    }
    // Not handled: the event is left unaccepted for the base handling.
    event->ignore();
    QGraphicsScene::keyPressEvent(event);
}

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    mAutoScroll.stop();
    // The choices are tried in order, and the first that takes the click ends the search: the
    // stacked items, the selected items, then the notice for an item of a template. The page
    // settings are opened when none of them does.
    const bool handled =
        pickStackedItem(event) || mClickTiming.doubleClick(event->button(), selectedEditorItems());
    const bool notified = !handled && mClickInfo->notifyTemplateClick(this, event);
    event->ignore();
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (!handled && !notified)
        mPagePropertiesTimer.start();
}

void Scene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (DragDropEditorSceneHandler::canAccept(event->mimeData()))
        event->acceptProposedAction();
    else
        event->setDropAction(Qt::IgnoreAction);
}

void Scene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // Qt's own handling ignores a move over a place where no item accepts drops, and the drop
    // would then not be delivered. Each move therefore gives the same answer as the entry.
    dragEnterEvent(event);
}

void Scene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    QByteArray xml;
    if (!mDropHandler.computedropDatas(event->mimeData(), xml))
        return;
    InsertionContext context(InsertionMode::Drop, ProjectProxyGlobal::currentProject(), this);
    // The event gives scene coordinates, while the insertion works in page pixels.
    context.setCursorPos(mapToPage(event->scenePos()));
    addItemsFromData(xml, context);
}

void Scene::delayedOpenPageProperties()
{
    ManagerCurrentPage::instance()->openPageSettings(firstView());
}

// With Shift held, steps through the editable components of the current page that overlap under
// the cursor. Returns false, leaving the click to the normal handling, without Shift or with fewer
// than two such components.
bool Scene::pickStackedItem(QGraphicsSceneMouseEvent *event)
{
    if (!(event->modifiers() & Qt::ShiftModifier))
        return false;
    QList<PageItem *> stacked;
    for (QGraphicsItem *item : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto *pageItem = dynamic_cast<PageItem *>(item);
        if (pageItem && pageItem->isEditable() && pageItem->belongsToCurrentPage())
            stacked << pageItem;
    }
    if (stacked.size() < 2)
        return false;
    std::sort(stacked.begin(), stacked.end(), PageItem::greaterByZ);
    PageItem *pick = stacked.first();
    // For A above B above C, a selected A leads to B and a selected B to C. The loop stops short
    // of the last one, so with C or nothing selected the pick stays at A and the round begins
    // again.
    for (int i = 0; i + 1 < stacked.size(); ++i) {
        if (stacked.at(i)->isItemSelected()) {
            pick = stacked.at(i + 1);
            break;
        }
    }
    // Clearing and selecting are both silent, so the call below announces a single change.
    unselectAllSilently();
    pick->setSelectedSilently(true);
    onSelectionChange(QString());
    return true;
}

namespace {

bool sceneSamePoint(const QPointF &a, const QPointF &b)
{
    // The tolerance covers rounding noise and nothing more; a shift of a hundredth of a pixel
    // counts as a change.
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// Announces the geometry of an item to the inspector.
void announceSceneGeometry(int changes, const QPointF &centre, const QPointF &position,
                           const QSize &size = QSize(-1, -1), int rotation = 0)
{
    // Fields that the change bits do not name go out with their defaults, such as a size of -1 by
    // -1, so a receiver has to test the bits before it reads a value.
    ItemGeometryChangeObject change;
    change.changes = changes;
    change.centre = centre;
    change.position = position;
    change.size = size;
    change.rotation = rotation;
    emit GuiEditorSignalConnector::instance()->geometryChangeFromScene(change);
}

} // namespace

// Applies what was typed in the inspector to a single selected item. Each helper takes its
// starting geometry from the item as the command before it left it, so the order of banner mode,
// rotation, position and size affects the result.
void Scene::onGeometryChangeFromInspector(ItemGeometryChangeObject obj)
{
    const QList<GraphicsItemEditor *> editable = selectedEditableItems();
    if (editable.size() == 1 && (obj.changes & ItemGeometryChangeObject::CHANGE_POSITION)) {
        GraphicsItemEditor *item = editable.first();
        int orientation = 0;
        if (dynamic_cast<VerticalHandleItem *>(item))
            orientation = 2;
        else if (auto *guide = dynamic_cast<DataMagneticGuide *>(item->data()))
            orientation = guide->orientation();
        // Guides and vertical handles move along one axis, which orientation names for the
        // clamping. It stays 0 for a page item, which is handled further down.
        if (orientation != 0) {
            QPointF p = obj.centre;
            ItemSnapping::clampPositionToPage(item, orientation, p);
            moveItemFromInspector(item, p);
        }
    }
    const QList<PageItem *> pageItems = selectedEditablePageItems();
    // With several components selected a typed value is not applied to them.
    if (pageItems.size() != 1)
        return;
    PageItem *item = pageItems.first();
    if (obj.changes & ItemGeometryChangeObject::CHANGE_BANNER_MODE)
        changeBannerModeFromInspector(item, obj.bannerMode);
    if (obj.changes & ItemGeometryChangeObject::CHANGE_ROTATION)
        rotateItemFromInspector(item, obj);
    if (obj.changes & ItemGeometryChangeObject::CHANGE_POSITION) {
        QPointF p = obj.centre;
        ItemSnapping::clampToPage(item, p);
        moveItemFromInspector(item, p);
    }
    if (obj.changes & ItemGeometryChangeObject::CHANGE_SIZE)
        resizeItemFromInspector(item, obj.size);
    // Read after the commands above and before the two below, so that these record as their old
    // state what undo has to bring back.
    const ItemSpecialProperties special = item->specialProperties();
    if (obj.changes & ItemGeometryChangeObject::CHANGE_LOCK_TO_BOTTOM)
        mUndoStack.push(new LockToPageCommand(
            this, {LockToBottomState(item->uid(), special.lockToBottomKind, obj.lockToPageBottom)}, false));
    if (obj.changes & ItemGeometryChangeObject::CHANGE_DEV_OPTIONS)
        mUndoStack.push(
            new DevOptionsCommand(this, {DevOptionsChange{item->uid(), special.dev, obj.devOptions}}, false));
    item->applyEditability();
    item->syncContent();
}

void Scene::moveItemFromInspector(GraphicsItemEditor *item, const QPointF &centre)
{
    const QPointF current = item->GraphicsItemEditor::pagePosition();
    // The centre has been clamped by now, so a typed position beyond the limits may come down to
    // the present one. No undo step is made then, but the position is still announced, so that the
    // inspector shows the real value in place of the typed one.
    if (!sceneSamePoint(centre, current)) {
        mUndoStack.push(new MoveCommand(this, item->uid(), current, centre));
        update();
        return;
    }
    announceSceneGeometry(ItemGeometryChangeObject::CHANGE_POSITION, current, item->pagePosition());
}

GeometryState Scene::geometryStateOf(const PageItem *item) const
{
    // The rectangle is the item's size before rotation, set round its centre; the angle is kept
    // beside it as a whole number of degrees.
    QRectF rect(QPointF(0, 0), item->rect().size());
    rect.moveCenter(item->GraphicsItemEditor::pagePosition());
    return GeometryState(item->pageContext().screenKey().screen(), rect, int(item->rotation()));
}

void Scene::changeBannerModeFromInspector(PageItem *item, int bannerMode)
{
    FluidState before{geometryStateOf(item), item->specialProperties().bannerMode};
    FluidState after = before;
    // Mode 0 leaves size and rotation as they are, so the command then changes just the mode.
    if (bannerMode != 0) {
        QSizeF size = item->rect().size();
        // The side that runs across the page takes the page's width. On a page 980 wide, an
        // upright 300 x 80 item becomes 980 x 80, and one for which this gives 1 becomes 300 x
        // 980.
        if (rotationOrientation(before.geometry.rotation) == 1)
            size.setHeight(mPageSize.rect().width());
        else
            size.setWidth(mPageSize.rect().width());
        after.geometry.rect.setSize(size);
        // setSize keeps the top-left corner, so the centre has to be restored for the item to grow
        // evenly to both sides.
        after.geometry.rect.moveCenter(before.geometry.rect.center());
        after.geometry.rotation = snapRotationToQuarter(before.geometry.rotation);
    }
    after.bannerMode = bannerMode;
    mUndoStack.push(new FluidifyCommand(this, item->uid(), before, after));
    // The values are read from the item after the push, so the inspector gets what the command
    // made of it and not what was asked for.
    announceSceneGeometry(ItemGeometryChangeObject::CHANGE_POSITION | ItemGeometryChangeObject::CHANGE_SIZE |
                              ItemGeometryChangeObject::CHANGE_ROTATION,
                          item->GraphicsItemEditor::pagePosition(), item->pagePosition(),
                          item->rect().size().toSize(), int(item->rotation()));
}

void Scene::rotateItemFromInspector(PageItem *item, const ItemGeometryChangeObject &obj)
{
    const GeometryState before = geometryStateOf(item);
    // The tab sends the angle with changes of other kinds too (always 0 for
    // a kind that does not turn): an unchanged angle is no undo step.
    if (obj.rotation == before.rotation)
        return;
    GeometryState after = before;
    after.rotation = obj.rotation;
    // A banner turned by a quarter keeps spanning the page.
    if (obj.isBanner() && (after.rotation - before.rotation + 360) % 360 == 90) {
        // The added 360 keeps the difference from being negative: a turn from 270 to 0 gives 90.
        // The sides are then swapped round the same centre, 980 x 80 becoming 80 x 980.
        const QPointF centre = before.rect.center();
        after.rect.setSize(before.rect.size().transposed());
        after.rect.moveCenter(centre);
    }
    mUndoStack.push(
        new ChangeGeometryCommand(ChangeGeometryCommand::KIND_ROTATE, this, item->uid(), before, after));
    // The corner is rounded first and the centre worked out from it, so that the two announced
    // points belong together.
    const QPointF corner = item->pagePosition().toPoint();
    const QPointF centre =
        InspectorSizeChange::centreFromCorner(corner, item->rect().size().toSize(), item->rotation());
    announceSceneGeometry(ItemGeometryChangeObject::CHANGE_POSITION, centre, corner);
}

void Scene::resizeItemFromInspector(PageItem *item, const QSize &requested)
{
    const QSize current = item->rect().size().toSize();
    int fixedWidth = -1;
    int fixedHeight = -1;
    InspectorSizeChange::fixedDimensions(current, requested, fixedWidth, fixedHeight);
    QSize size = requested;
    // size goes in as requested and comes back fitted; the result is the centre that belongs to
    // it. The comparison below therefore tests the fitted size, and a request that is cut back to
    // the present size makes no undo step.
    const QPointF centre = ItemSnapping::fitTypedSize(item, size, fixedWidth, fixedHeight);
    const GeometryState before = geometryStateOf(item);
    if (size != current || !sceneSamePoint(centre, before.rect.center())) {
        GeometryState after = before;
        // The rectangle is built at the origin for its size alone; moveCenter then puts it in
        // place.
        after.rect = QRectF(QPointF(0, 0), QSizeF(size));
        after.rect.moveCenter(centre);
        mUndoStack.push(
            new ChangeGeometryCommand(ChangeGeometryCommand::KIND_RESIZE, this, item->uid(), before, after));
    }
    // The tab shows what the command left, so that its next edit starts
    // from the item's corner as it now stands.
    announceSceneGeometry(ItemGeometryChangeObject::CHANGE_POSITION | ItemGeometryChangeObject::CHANGE_SIZE,
                          item->GraphicsItemEditor::pagePosition(), item->pagePosition(),
                          item->rect().size().toSize());
    item->notifyEditorChange(2);
}
