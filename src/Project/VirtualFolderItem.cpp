/*
 * Implements one node of the folder tree, which holds its sub-folders by value, so copying,
 * assigning or syncing a folder carries its whole subtree along. Pages are known only by uid. The
 * root's unassigned pages are merged in when listing and are never stored in the folder.
 */
#include "VirtualFolderItem.h"

#include "Project/VirtualFolderRoot.h"
#include "SContext.h"
#include "StringUtils.h"

VirtualFolderItem::VirtualFolderItem() : mFolderId(StringUtils::generateUUID()) {}

VirtualFolderItem &VirtualFolderItem::operator=(const VirtualFolderItem &other)
{
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    mLabel = other.mLabel;
    mFolderId = other.mFolderId;
    mPages = other.mPages;
    if (mFolders.size() != other.mFolders.size()) {
        mFolders = other.mFolders;
        return *this;
    }
    // Each child applies the same count test to its own sub-folders, so lists are replaced whole
    // only where the counts differ.
    for (int i = 0; i < mFolders.size(); ++i)
        mFolders[i] = other.mFolders.at(i);
    return *this;
}

QString VirtualFolderItem::addFolder(const QString &label)
{
    VirtualFolderItem folder;
    folder.setLabel(label);
    mFolders.append(folder);
    // The appended copy carries the same id as the local folder.
    return folder.folderId();
}

void VirtualFolderItem::addPage(const QString &uid)
{
    if (!mPages.contains(uid))
        mPages.append(uid);
}

int VirtualFolderItem::removePage(const QString &uid)
{
    return mPages.removeAll(uid);
}

bool VirtualFolderItem::removeListedPage(const VirtualFolderRoot *root, const QString &uid)
{
    if (!pagesWithRoot(root).contains(uid))
        return false;
    // May remove nothing: an unassigned page is shown by the root folder but is not among its own
    // pages.
    mPages.removeAll(uid);
    return true;
}

bool VirtualFolderItem::removeChildFolder(const QString &folderId)
{
    for (int i = 0; i < mFolders.size(); ++i) {
        if (mFolders.at(i).folderId() == folderId) {
            mFolders.removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList VirtualFolderItem::pagesWithRoot(const VirtualFolderRoot *root) const
{
    // Compares addresses: a copy of the root folder lists its own pages only.
    if (root && root->root() == this)
        return mPages + root->unassignedPages();
    return mPages;
}

void VirtualFolderItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("folder_id"), mFolderId);
    c.syncName(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("pages"), mPages);
    c.sync(QStringLiteral("folders"), mFolders);
}
