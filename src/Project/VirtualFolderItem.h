#pragma once

#include "Serializable.h"

#include <QList>
#include <QStringList>

// A folder of the page tree: a label, an id, the uids of its pages and its
// sub-folders, in display order. Folders exist only in the project
// document; copies are deep.
class VirtualFolderItem : public Serializable
{
    S_OBJECT(VirtualFolderItem)
public:
    // An empty folder with a fresh id.
    VirtualFolderItem();

    QString folderId() const { return mFolderId; }
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QStringList pages() const { return mPages; }
    QList<VirtualFolderItem> &folders() { return mFolders; }
    const QList<VirtualFolderItem> &folders() const { return mFolders; }

    void sync() override;

private:
    QList<VirtualFolderItem> mFolders;
    QString mLabel;
    QString mFolderId;
    QStringList mPages;
};
