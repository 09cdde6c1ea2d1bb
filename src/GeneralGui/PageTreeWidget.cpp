/*
 * Shows the project's virtual folders and pages as a tree, and handles drops on it. The folder
 * structure held by virtualFolders() is the source: rebuild() makes the items from it, and a move
 * within the tree changes both the items and the folders before the project is saved. A template
 * dropped from the templates tree is set as a layer of the page under the cursor instead. Both
 * drag events ask canDrop() first, and drop() relies on its answer. The folder root points into
 * the open project's data, so it is set on loading and released on closing.
 */
#include "PageTreeWidget.h"

#include "GeneralGui/PageTreeWidgetItem.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectGui/PageTreeItemRoles.h"

#include <QDropEvent>

namespace {

// The item itself counts as inside, so a folder cannot be dropped on itself. A null item, which
// stands for the top level, is inside nothing.
bool isInside(const QTreeWidgetItem *item, const QTreeWidgetItem *ancestor)
{
    for (const QTreeWidgetItem *parent = item; parent; parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

} // namespace

PageTreeWidget::PageTreeWidget(QWidget *parent) : BasePageTreeWidget(parent, ROLE_PAGES)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this,
            &PageTreeWidget::onProjectLoad);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::aboutToClose, this,
            &PageTreeWidget::onProjectAboutToClose);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &PageTreeWidget::onProjectClose);
    connect(ManagerCurrentPage::instance(), &ManagerCurrentPage::pageTemplateChanged, this,
            &BasePageTreeWidget::updateAllItemsAccordingRoles);
}

void PageTreeWidget::onProjectLoad()
{
    Project *project = ProjectProxyGlobal::currentProject();
    virtualFolders()->clear();
    // Only the root is set here; the items appear when rebuild() runs.
    if (project)
        virtualFolders()->setRoot(&project->projectData().virtualFolders());
}

void PageTreeWidget::onProjectAboutToClose()
{
    Project *project = ProjectProxyGlobal::currentProject();
    // Must happen before the project closes: onProjectClose() clears the folders, and with them
    // the knowledge that they were changed.
    if (project && virtualFolders()->isModified())
        project->setMarkedAsModified();
}

void PageTreeWidget::onProjectClose()
{
    // The folder tree belongs to the closing project's document.
    virtualFolders()->clear();
    clearSilently();
}

void PageTreeWidget::rebuild()
{
    VirtualFolderRoot *folders = virtualFolders();
    // The folders are brought up to date before the items are made, since the items are built from
    // them alone. Without a root the tree just stays empty.
    folders->reconcile();
    clear();
    if (folders->root())
        buildFolder(*folders->root(), invisibleRootItem());
}

// Adds the pages of a folder first, then its subfolders, each filled by a recursive call before
// the next one is added.
void PageTreeWidget::buildFolder(VirtualFolderItem &folder, QTreeWidgetItem *parent)
{
    VirtualFolderRoot *folders = virtualFolders();
    for (const QString &uid : folder.pagesWithRoot(folders)) {
        auto *item = new PageTreeWidgetItem();
        if (PageTreeWidgetItem::fillPage(item, uid, isSelectorMode())) {
            parent->addChild(item);
            continue;
        }
        // The uid could not be turned into a page item, so it is also taken out of the folder,
        // which is marked as modified so that the removal is not lost.
        delete item;
        folder.removePage(uid);
        folders->setModified();
    }
    for (VirtualFolderItem &child : folder.folders()) {
        auto *item = new PageTreeWidgetItem();
        PageTreeWidgetItem::fillFolder(item, child, isSelectorMode());
        parent->addChild(item);
        if (child.hasContent())
            buildFolder(child, item);
    }
}

// A drop on a folder goes into it, a drop on a page goes into the folder that holds the page. Null
// means the top level, reached from empty space or from a page without a parent.
QTreeWidgetItem *PageTreeWidget::dropDestination(const QTreeWidgetItem *under)
{
    if (!under)
        return nullptr;
    return const_cast<QTreeWidgetItem *>(PageTreeWidgetItem::isFolder(under) ? under : under->parent());
}

bool PageTreeWidget::canDrop(const BasePageTreeWidget *target, const QTreeWidgetItem *dragged,
                             const QTreeWidgetItem *under)
{
    const auto *source = dragged ? qobject_cast<const BasePageTreeWidget *>(dragged->treeWidget()) : nullptr;
    if (!source || !target || target->role() != ROLE_PAGES)
        return false;
    if (source == target) {
        const QTreeWidgetItem *destination = dropDestination(under);
        // Refuses a move that would change nothing, and one that would put a folder below itself.
        // If A contains B and A is dropped on a page in B, the destination is B; climbing from B
        // reaches A, so the drop is refused.
        if (destination == dragged->parent() || isInside(destination, dragged))
            return false;
        // The home page cannot be dragged to another folder, but only the dragged item is tested:
        // a folder that contains it can still be moved.
        return PageTreeWidgetItem::isFolder(dragged) ||
               !dragged->data(0, PageTreeItemRoles::HOME_PAGE).toBool();
    }
    // From another tree only templates are accepted, and only directly on a page, since a folder
    // or empty space cannot carry a layer.
    return source->role() == ROLE_TEMPLATES && under && !PageTreeWidgetItem::isFolder(under);
}

QTreeWidgetItem *PageTreeWidget::draggedItem(const QDropEvent *event)
{
    const BasePageTreeWidget *source = dragSourceOf(event->mimeData());
    // The source's current item stands for what is dragged. A drag that comes from no such tree
    // gives null, which canDrop() refuses.
    return source ? source->currentItem() : nullptr;
}

void PageTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The drop moves items itself: a copy action keeps the source view from removing them.
    if (canDrop(this, draggedItem(event), itemAt(event->pos()))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void PageTreeWidget::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *dragged = draggedItem(event);
    QTreeWidgetItem *under = itemAt(event->pos());
    // The drag ends here: the view leaves its dragging state, as its own drop handling would.
    stopAutoScroll();
    setState(NoState);
    // drop() uses both items without testing them, so it must run only after canDrop() has
    // accepted them.
    if (canDrop(this, dragged, under) && drop(dragged, under)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

bool PageTreeWidget::drop(QTreeWidgetItem *dragged, QTreeWidgetItem *under)
{
    if (dragged->treeWidget() != this)
        return applyLayer(dragged, under);
    QTreeWidgetItem *destination = dropDestination(under);
    VirtualFolderRoot *folders = virtualFolders();
    if (!folders->root())
        return false;
    const QString destinationId =
        destination ? destination->data(0, PageTreeItemRoles::ID).toString() : folders->root()->folderId();
    const QString id = dragged->data(0, PageTreeItemRoles::ID).toString();
    if (PageTreeWidgetItem::isFolder(dragged)) {
        // The folder structure moves first: if it refuses, the tree has not been touched and the
        // two still agree.
        if (!folders->moveFolder(id, destinationId))
            return false;
        moveItem(dragged, destination);
        // An item taken out of the tree loses its expanded state, so the folder is opened again at
        // its new place.
        dragged->setExpanded(true);
    } else {
        moveItem(dragged, destination);
        folders->movePage(id, destinationId);
    }
    folders->setModified();
    saveProject();
    updateTreeViewHorizontalScrollbar();
    return true;
}

// Detaches the item before adding it again, as an item can have only one place; a top-level item
// has no parent and must be taken from the tree itself. It ends up last in its destination, and
// becomes current there.
void PageTreeWidget::moveItem(QTreeWidgetItem *dragged, QTreeWidgetItem *destination)
{
    if (QTreeWidgetItem *parent = dragged->parent())
        parent->removeChild(dragged);
    else
        takeTopLevelItem(indexOfTopLevelItem(dragged));
    if (destination) {
        destination->setExpanded(true);
        destination->addChild(dragged);
    } else {
        addTopLevelItem(dragged);
    }
    setCurrentItem(dragged);
}

bool PageTreeWidget::applyLayer(const QTreeWidgetItem *layerItem, QTreeWidgetItem *pageItem)
{
    const Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return false;
    auto *page =
        qobject_cast<Page *>(project->findBasePage(pageItem->data(0, PageTreeItemRoles::ID).toString()));
    PageTemplate *layer = project->findTemplate(layerItem->data(0, PageTreeItemRoles::ID).toString());
    // Both must be found before anything changes; the cast also gives null for an id that belongs
    // to something other than a Page.
    if (!page || !layer)
        return false;
    // The layer's own kind decides which of the page's layers is set, so the cursor position picks
    // only the page.
    page->setLayerOfKind(layer->layerKind(), layer);
    page->setModified();
    setCurrentItem(pageItem);
    setFocus(Qt::OtherFocusReason);
    updateTreeViewHorizontalScrollbar();
    QString error;
    // A failed save is reported, but the method still returns true, because the page in memory
    // already has the new layer.
    if (!page->save(&error))
        reportSaveFailure(error);
    ManagerCurrentPage *pages = ManagerCurrentPage::instance();
    emit pages->currentPageTemplateChanged();
    emit pages->backgroundPropertiesChanged();
    // This is the signal the constructor connects to the refresh of the tree's items, so it must
    // come after the layer is set.
    emit pages->pageTemplateChanged();
    return true;
}
