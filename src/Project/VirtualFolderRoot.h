#pragma once

#include <QObject>
#include <QStringList>

class VirtualFolderItem;

// Edits the page tree's folders: wraps the project document's root folder
// (not owned) and keeps the uids of the project's pages that no folder
// names, which the tree shows at root level after the root's own pages.
// Every change marks the folders modified until the next clear().
class VirtualFolderRoot : public QObject
{
    Q_OBJECT
public:
    explicit VirtualFolderRoot(QObject *parent = nullptr);

    VirtualFolderItem *root() const { return mRoot; }
    // Wraps the root folder, then reconciles.
    void setRoot(VirtualFolderItem *root);
    // Forgets the root folder, the modified flag, the current folder and the unassigned pages.
    void clear();
    // Recomputes the project's pages that no folder names.
    void reconcile();

    // The folder that addFolder and addPage fill; empty for the root folder.
    QString currentFolderId() const { return mCurrentFolderId; }
    void setCurrentFolderId(const QString &folderId) { mCurrentFolderId = folderId; }

    // Depth first, pre-order, from the start folder (the root folder when null).
    VirtualFolderItem *findFolder(const QString &folderId, VirtualFolderItem *start = nullptr) const;
    // The folder showing the page or holding the sub-folder with the id, depth first.
    VirtualFolderItem *findContainer(const QString &id, VirtualFolderItem *start = nullptr) const;

    // Adds a folder under the current folder; its id (empty when the current folder is gone).
    QString addFolder(const QString &label);
    void addPage(const QString &uid);
    // Deletes the folder with its sub-folders; its pages become unassigned at
    // the next reconcile. The root folder cannot be removed.
    bool removeFolder(const QString &folderId);
    // Removes the uid from every folder holding it; whether one showed it.
    bool removePage(const QString &uid);
    // Moves the folder under the target folder, or to the root folder when
    // the target does not exist (any more). The root folder cannot be moved.
    bool moveFolder(const QString &folderId, const QString &targetId);
    // Moves the page into the target folder, or the root folder when the
    // target does not exist.
    bool movePage(const QString &uid, const QString &targetId);
    void renameFolder(const QString &folderId, const QString &label);

    // The own pages of every folder, root first, then depth first, pre-order.
    QStringList allFolderPages() const;
    QStringList unassignedPages() const { return mUnassignedPages; }

    bool isModified() const { return mModified; }
    void setModified() { mModified = true; }

private:
    // The current folder, the root folder when no current folder is set; null when the current folder is
    // gone.
    VirtualFolderItem *targetFolder() const;
    // The folder with the id that is not the root folder; null otherwise.
    VirtualFolderItem *findSubFolder(const QString &folderId) const;

    QString mCurrentFolderId;
    bool mModified = false;
    VirtualFolderItem *mRoot = nullptr;
    QStringList mUnassignedPages;
};
