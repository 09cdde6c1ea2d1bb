/*
 * Turns slash-separated paths into a tree of nodes, then the tree into nested folders, recording
 * each folder's id under its node's path.
 */
#include "FolderPathNode.h"

#include "Project/VirtualFolderItem.h"

#include <algorithm>

void addFolderPath(QList<FolderPathNode> &nodes, const QString &path)
{
    // Empty parts are dropped: "shop//news" gives "shop/" and, beneath it, "shop/news/".
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QList<FolderPathNode> *level = &nodes;
    QString walked;
    for (const QString &segment : segments) {
        walked += segment + QLatin1Char('/');
        auto found = std::find_if(level->begin(), level->end(),
                                  [&segment](const FolderPathNode &node) { return node.name == segment; });
        if (found == level->end()) {
            level->append(FolderPathNode{segment, walked, {}, {}});
            // Appending may invalidate the iterator, so it is taken again.
            found = level->end() - 1;
        }
        level = &found->children;
    }
}

void createFoldersFromPathTree(QMap<QString, QString> &folderIds, const QList<FolderPathNode> &nodes,
                               VirtualFolderItem &parent)
{
    for (const FolderPathNode &node : nodes) {
        VirtualFolderItem folder;
        folder.setLabel(node.name);
        folderIds.insert(node.path, folder.folderId());
        // The subfolders are filled in before the folder is appended, so that the parent receives
        // it complete.
        createFoldersFromPathTree(folderIds, node.children, folder);
        parent.folders().append(folder);
    }
}
