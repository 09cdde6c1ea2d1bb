/*
 * Turns a page, a template or a folder of the open project into one tree row by writing its text,
 * icon, flags and data roles into column 0. The fill functions are static and keep nothing
 * themselves, so the roles are what links them to the rest: the comparison sorts by them and the
 * row delegate paints from them. Rows therefore have to be filled before they are sorted, and a
 * role changed here has to be followed in both of those places.
 */
#include "PageTreeWidgetItem.h"

#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"
#include "ProjectGui/PageTreeItemRoles.h"
#include "WidgetUtils.h"

#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>

#include <functional>

namespace {

// Trees refill every item often: their pictures are read and drawn once.
QPixmap cachedPixmap(const QString &key, const std::function<QPixmap()> &make)
{
    QPixmap pixmap;
    // The cache is shared by the whole application and may drop entries when it is full, so make()
    // has to be able to produce the picture again at any time. The key alone identifies the
    // picture: two different pictures must not share one.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = make();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// The delegate draws the real picture; the transparent one keeps its room.
QIcon transparentIcon()
{
    return QIcon(cachedPixmap(QStringLiteral("pageTreeTransparentIcon"), [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        return pixmap;
    }));
}

// The icon holds two pictures: the On state is the one item views ask for while a row is expanded,
// so the folder opens and closes without the item being refilled.
QIcon folderIcon()
{
    auto picture = [](const QString &path) {
        return cachedPixmap(path, [path] { return QPixmap(path); });
    };
    QIcon icon(picture(QStringLiteral(":/page_ctrl/folder.png")));
    icon.addPixmap(picture(QStringLiteral(":/page_ctrl/folder-open.png")), QIcon::Normal, QIcon::On);
    return icon;
}

void setTextAndTip(QTreeWidgetItem *item, const QString &text)
{
    item->setText(0, text);
    item->setToolTip(0, WidgetUtils::plainToolTip(text));
}

// A role that was never set reads as an invalid QVariant, which converts to false, so an item
// without the role counts as not having the flag.
bool flagOf(const QTreeWidgetItem &item, int role)
{
    return item.data(0, role).toBool();
}

} // namespace

Qt::ItemFlags PageTreeWidgetItem::flagsFor(bool selectorMode, bool editable, bool draggable)
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // Selector mode wins over the other two arguments: the row can be selected and checked, but
    // neither renamed nor dragged.
    if (selectorMode)
        return flags;
    if (editable)
        flags |= Qt::ItemIsEditable;
    // Dragging and dropping are granted together, so a row that must stay in place, such as the
    // home page, also lacks the drop flag.
    if (draggable)
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return flags;
}

bool PageTreeWidgetItem::fillPage(QTreeWidgetItem *item, const QString &uid, bool selectorMode)
{
    // These roles are reset before the page is looked up, so a refilled item does not keep old
    // values where a branch below sets nothing, for example the colour of a layer the page no
    // longer has. An invalid QColor means no marker.
    item->setData(0, PageTreeItemRoles::ID, uid);
    item->setData(0, PageTreeItemRoles::HOME_PAGE, false);
    item->setData(0, PageTreeItemRoles::FOLDER, false);
    item->setData(0, PageTreeItemRoles::DOCUMENT_KIND, 0);
    item->setData(0, PageTreeItemRoles::LAYER_KIND, 0);
    item->setData(0, PageTreeItemRoles::TOP_COLOR, QColor());
    item->setData(0, PageTreeItemRoles::BOTTOM_COLOR, QColor());
    item->setData(0, PageTreeItemRoles::MASTER, false);
    item->setData(0, PageTreeItemRoles::MASTER_BOTTOM, false);
    item->setIcon(0, transparentIcon());

    const Project *project = ProjectProxyGlobal::currentProject();
    BasePage *page = project ? project->findBasePage(uid) : nullptr;
    if (!page || !page->pageData()) {
        setTextAndTip(item, QStringLiteral("??? ") + uid);
        return false;
    }
    setTextAndTip(item, page->displayName());
    item->setData(0, PageTreeItemRoles::DOCUMENT_KIND, page->kind());
    bool editable = true;
    bool draggable = true;
    if (auto *sitePage = qobject_cast<Page *>(page)) {
        if (const PageTemplate *top = sitePage->layer())
            item->setData(0, PageTreeItemRoles::TOP_COLOR, top->editorColor());
        if (const PageTemplate *bottom = sitePage->bottomLayer())
            item->setData(0, PageTreeItemRoles::BOTTOM_COLOR, bottom->editorColor());
        item->setData(0, PageTreeItemRoles::HOME_PAGE, sitePage->isHomePage());
        // The home page can still be renamed, but it cannot be dragged.
        draggable = !sitePage->isHomePage();
    } else if (auto *layer = qobject_cast<PageTemplate *>(page)) {
        item->setData(0, PageTreeItemRoles::TEMPLATE, true);
        item->setData(0, PageTreeItemRoles::MASTER, layer->isMaster());
        item->setData(0, PageTreeItemRoles::MASTER_BOTTOM, layer->isMasterBottom());
        item->setData(0, PageTreeItemRoles::LAYER_KIND, layer->layerKind());
        item->setData(0, PageTreeItemRoles::TOP_COLOR, layer->editorColor());
        // Master templates are fixed: they can be neither renamed nor dragged.
        editable = draggable = !layer->isMasterOrMasterBottom();
    }
    item->setFlags(flagsFor(selectorMode, editable, draggable));
    return true;
}

// Folders get a real icon, unlike pages, because the delegate leaves folder rows to the standard
// painting. Outside selector mode they can be renamed, dragged and dropped on.
void PageTreeWidgetItem::fillFolder(QTreeWidgetItem *item, const VirtualFolderItem &folder, bool selectorMode)
{
    item->setData(0, PageTreeItemRoles::ID, folder.folderId());
    item->setData(0, PageTreeItemRoles::HOME_PAGE, false);
    item->setData(0, PageTreeItemRoles::FOLDER, true);
    item->setData(0, PageTreeItemRoles::DOCUMENT_KIND, 0);
    item->setData(0, PageTreeItemRoles::TOP_COLOR, QColor());
    item->setData(0, PageTreeItemRoles::BOTTOM_COLOR, QColor());
    setTextAndTip(item, folder.label());
    item->setIcon(0, folderIcon());
    item->setFlags(flagsFor(selectorMode, true, true));
}

bool PageTreeWidgetItem::isFolder(const QTreeWidgetItem *item)
{
    return item && item->data(0, PageTreeItemRoles::FOLDER).toBool();
}

bool PageTreeWidgetItem::operator<(const QTreeWidgetItem &other) const
{
    // Master ranks apply only between two templates. The greater item is shown first in descending
    // order, so returning the other item's flag makes a master greater than the rest, with the
    // bottom master next.
    if (flagOf(*this, PageTreeItemRoles::TEMPLATE) && flagOf(other, PageTreeItemRoles::TEMPLATE)) {
        if (flagOf(*this, PageTreeItemRoles::MASTER) != flagOf(other, PageTreeItemRoles::MASTER))
            return flagOf(other, PageTreeItemRoles::MASTER);
        if (flagOf(*this, PageTreeItemRoles::MASTER_BOTTOM) !=
            flagOf(other, PageTreeItemRoles::MASTER_BOTTOM))
            return flagOf(other, PageTreeItemRoles::MASTER_BOTTOM);
    }
    if (flagOf(*this, PageTreeItemRoles::HOME_PAGE) != flagOf(other, PageTreeItemRoles::HOME_PAGE))
        return flagOf(other, PageTreeItemRoles::HOME_PAGE);
    // This test returns the item's own flag, the reverse of the ones above: a folder is less than
    // a page and so ends up below it.
    if (flagOf(*this, PageTreeItemRoles::FOLDER) != flagOf(other, PageTreeItemRoles::FOLDER))
        return flagOf(*this, PageTreeItemRoles::FOLDER);
    // The trees sort in descending order: the reversed text comparison shows names in ascending order.
    return !QTreeWidgetItem::operator<(other);
}
