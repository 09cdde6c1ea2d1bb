/*
 * Searches and edits the folder tree under a root folder set from outside, and keeps the list of
 * pages placed in no folder. reconcile() computes that list from the open project, and the root
 * folder shows it after its own pages. Edits find folders by id, starting at the root, and change
 * the tree in place. Folder pointers lead into the parents' lists, so they must not be kept across
 * a change to those lists.
 */
#include "VirtualFolderRoot.h"

#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"

#include <QSet>

VirtualFolderRoot::VirtualFolderRoot(QObject *parent) : QObject(parent) {}

void VirtualFolderRoot::setRoot(VirtualFolderItem *root)
{
    mRoot = root;
    reconcile();
}

void VirtualFolderRoot::clear()
{
    // Lets go of the root folder without deleting it.
    mModified = false;
    mCurrentFolderId.clear();
    mRoot = nullptr;
    mUnassignedPages.clear();
}

void VirtualFolderRoot::reconcile()
{
    const Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    QSet<QString> pages;
    for (const BasePage *page : project->basePagesOfKind(1))
        pages.insert(page->uid());
    const QStringList placed = allFolderPages();
    // With project pages a, b, c and placed uids b, x, the result is a and c. The uid x stays in
    // its folder although no such page exists, and the set leaves the result in no particular
    // order.
    mUnassignedPages = pages.subtract(QSet<QString>(placed.begin(), placed.end())).values();
}

VirtualFolderItem *VirtualFolderRoot::findFolder(const QString &folderId, VirtualFolderItem *start) const
{
    VirtualFolderItem *folder = start ? start : mRoot;
    if (!folder)
        return nullptr;
    if (folder->folderId() == folderId)
        return folder;
    // Depth first, so the first match in display order wins. The result points into the tree
    // itself, and changes made through it are changes to the project's folders.
    for (VirtualFolderItem &child : folder->folders()) {
        if (VirtualFolderItem *found = findFolder(folderId, &child))
            return found;
    }
    return nullptr;
}

VirtualFolderItem *VirtualFolderRoot::findContainer(const QString &id, VirtualFolderItem *start) const
{
    VirtualFolderItem *folder = start ? start : mRoot;
    if (!folder)
        return nullptr;
    // Asks for the pages shown rather than the folder's own, so an unassigned page has the root
    // folder as its container.
    if (folder->pagesWithRoot(this).contains(id))
        return folder;
    for (const VirtualFolderItem &child : qAsConst(folder->folders())) {
        if (child.folderId() == id)
            return folder;
    }
    for (VirtualFolderItem &child : folder->folders()) {
        if (VirtualFolderItem *found = findContainer(id, &child))
            return found;
    }
    return nullptr;
}

VirtualFolderItem *VirtualFolderRoot::targetFolder() const
{
    // Null without a root, and also when the current folder's id is no longer in the tree;
    // addFolder() and addPage() then change nothing.
    return mCurrentFolderId.isEmpty() ? mRoot : findFolder(mCurrentFolderId);
}

QString VirtualFolderRoot::addFolder(const QString &label)
{
    VirtualFolderItem *target = targetFolder();
    if (!target)
        return QString();
    mModified = true;
    return target->addFolder(label);
}

void VirtualFolderRoot::addPage(const QString &uid)
{
    if (VirtualFolderItem *target = targetFolder()) {
        mModified = true;
        target->addPage(uid);
    }
}

VirtualFolderItem *VirtualFolderRoot::findSubFolder(const QString &folderId) const
{
    // The root folder has no container: it can be neither removed nor moved.
    VirtualFolderItem *folder = findFolder(folderId);
    // An unknown id and the root's own id both give null, so callers need a single test.
    return folder != mRoot ? folder : nullptr;
}

bool VirtualFolderRoot::removeFolder(const QString &folderId)
{
    if (!findSubFolder(folderId))
        return false;
    // Cannot be null here: the check above found the folder below the root, so some folder
    // contains it.
    VirtualFolderItem *parent = findContainer(folderId);
    mModified = true;
    return parent->removeChildFolder(folderId);
}

bool VirtualFolderRoot::removePage(const QString &uid)
{
    if (!mRoot)
        return false;
    // A page placed in several folders leaves all of them: a removed page
    // must not stay listed anywhere.
    bool found = mUnassignedPages.contains(uid);
    QList<VirtualFolderItem *> pending{mRoot};
    // Only page lists change during the walk, so the folder pointers waiting in the queue stay
    // valid.
    while (!pending.isEmpty()) {
        VirtualFolderItem *folder = pending.takeFirst();
        // The removal stands before the "or": the other way round, the first hit would skip it in
        // all remaining folders.
        found = folder->removePage(uid) > 0 || found;
        for (VirtualFolderItem &child : folder->folders())
            pending.append(&child);
    }
    return found;
}

bool VirtualFolderRoot::moveFolder(const QString &folderId, const QString &targetId)
{
    VirtualFolderItem *folder = findSubFolder(folderId);
    if (!folder)
        return false;
    // Copied before the removal, which destroys the object the pointer leads to. The copy brings
    // the sub-folders, pages and ids along.
    const VirtualFolderItem moved = *folder;
    findContainer(folderId)->removeChildFolder(folderId);
    mModified = true;
    // A target inside the moved folder is gone now: the folder lands at the root.
    VirtualFolderItem *target = findFolder(targetId);
    (target ? target : mRoot)->folders().append(moved);
    return true;
}

bool VirtualFolderRoot::movePage(const QString &uid, const QString &targetId)
{
    // The container must be found while the page is still in the unassigned list, or an unassigned
    // page would have none and the move would fail.
    VirtualFolderItem *container = findContainer(uid);
    if (!container)
        return false;
    container->removeListedPage(this, uid);
    // Placed now: listed as unassigned too, it would show twice and be found in its former place.
    mUnassignedPages.removeAll(uid);
    // An unknown target id sends the page to the root folder instead of losing it.
    VirtualFolderItem *target = findFolder(targetId);
    (target ? target : mRoot)->addPage(uid);
    mModified = true;
    return true;
}

void VirtualFolderRoot::renameFolder(const QString &folderId, const QString &label)
{
    mModified = true;
    if (VirtualFolderItem *folder = findFolder(folderId))
        folder->setLabel(label);
}

QStringList VirtualFolderRoot::allFolderPages() const
{
    QStringList pages;
    if (!mRoot)
        return pages;
    QList<const VirtualFolderItem *> pending{mRoot};
    while (!pending.isEmpty()) {
        const VirtualFolderItem *folder = pending.takeLast();
        // Takes the folder's own pages, not those shown: with the unassigned ones included,
        // reconcile() would count them as placed.
        pages += folder->pages();
        const QList<VirtualFolderItem> &children = folder->folders();
        // Pushed in reverse because the last entry is taken first: with children A and B, A and
        // its whole subtree come out before B, which keeps display order.
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append(&children.at(i));
    }
    return pages;
}
