#pragma once

#include <QTreeWidgetItem>

class VirtualFolderItem;

// An item of the page panel's trees: a page, a template layer or a folder of
// the pages tree, described by the data roles of PageTreeItemRoles. Sorts
// the home page and the master templates first, then pages before folders,
// each by name; the trees sort in descending order, which this comparison
// turns into that reading order.
class PageTreeWidgetItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Fills the item from the open project's page or template of the uid;
    // false (the item showing "??? " and the uid) when there is none. In
    // selector mode the item can only be checked.
    static bool fillPage(QTreeWidgetItem *item, const QString &uid, bool selectorMode);
    static void fillFolder(QTreeWidgetItem *item, const VirtualFolderItem &folder, bool selectorMode);

    bool operator<(const QTreeWidgetItem &other) const override;
    // Whether the item is a folder of the pages tree; false for null.
    static bool isFolder(const QTreeWidgetItem *item);

private:
    // The flags of an item whose name may be edited and which may be dragged.
    static Qt::ItemFlags flagsFor(bool selectorMode, bool editable, bool draggable);
};
