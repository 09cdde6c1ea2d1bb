#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class VirtualFolderItem;

// One segment of a tree of folder paths, built while folders are made from
// page paths: path is the segments up to this one joined with "/" and
// followed by "/".
struct FolderPathNode
{
    QString name;
    QString path;
    QStringList pages;
    QList<FolderPathNode> children;
};

// Adds the path's segments to the tree of nodes, reusing the nodes that exist.
void addFolderPath(QList<FolderPathNode> &nodes, const QString &path);
// Appends one new folder per node (recursively) to the parent folder and maps
// each node's path to its folder's id.
void createFoldersFromPathTree(QMap<QString, QString> &folderIds, const QList<FolderPathNode> &nodes,
                               VirtualFolderItem &parent);
