#pragma once

#include "Serializable.h"

#include <QList>
#include <QStringList>

class VirtualFolderRoot;

// A folder of the page tree: a label, an id, the uids of its pages and its
// sub-folders, in display order. Folders exist only in the project
// document; copies are deep.
class VirtualFolderItem : public Serializable
{
    S_OBJECT(VirtualFolderItem)
public:
    // The deepest nesting of folders a project document can hold: each
    // folder nests two elements deeper, and the document's reader refuses
    // elements nested deeper than SXmlDocument::MAX_DEPTH.
    static constexpr int MAX_DEPTH = 100;

    // An empty folder with a fresh id.
    VirtualFolderItem();
    VirtualFolderItem(const VirtualFolderItem &other) = default;
    // Takes the other folder's members; when both have as many sub-folders,
    // each sub-folder is assigned into in turn, so that the folders found
    // before stay the same objects.
    VirtualFolderItem &operator=(const VirtualFolderItem &other);

    QString folderId() const { return mFolderId; }
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QStringList pages() const { return mPages; }
    QList<VirtualFolderItem> &folders() { return mFolders; }
    const QList<VirtualFolderItem> &folders() const { return mFolders; }

    // Appends a new sub-folder with the label; its id.
    QString addFolder(const QString &label);
    // Appends the uid unless the folder already holds it.
    void addPage(const QString &uid);
    // Removes every occurrence of the uid; how many were removed.
    int removePage(const QString &uid);
    // Removes the uid from the folder's own pages when the folder shows it
    // (pagesWithRoot); whether it shows it.
    bool removeListedPage(const VirtualFolderRoot *root, const QString &uid);
    // Deletes the first direct sub-folder with the id; false when there is none.
    bool removeChildFolder(const QString &folderId);
    // The folder's own pages, followed by the pages of no folder when the
    // folder is the root's root folder.
    QStringList pagesWithRoot(const VirtualFolderRoot *root) const;
    bool hasContent() const { return !mPages.isEmpty() || !mFolders.isEmpty(); }

    void sync() override;

private:
    QList<VirtualFolderItem> mFolders;
    QString mLabel;
    QString mFolderId;
    QStringList mPages;
};
