#pragma once

#include "GeneralGui/BasePageTreeWidget.h"

class VirtualFolderItem;

// The pages tree of the page panel: the project's pages inside the user's
// folders (the project document's folder tree), pages of no folder at the
// top level. Folders and pages move by drag and drop, which saves the
// project at once; a template dropped on a page becomes that page's layer
// of the template's kind.
class PageTreeWidget : public BasePageTreeWidget
{
    Q_OBJECT
public:
    explicit PageTreeWidget(QWidget *parent = nullptr);

    void rebuild() override;
    // Whether the dragged item may be dropped on the target tree with the
    // item under the mouse (null: none).
    static bool canDrop(const BasePageTreeWidget *target, const QTreeWidgetItem *dragged,
                        const QTreeWidgetItem *under);

public slots:
    void onProjectLoad();
    // Hands a change of the folders to the closing project, to be written.
    void onProjectAboutToClose();
    // Empties the tree.
    void onProjectClose();

protected:
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The folder item a drop on the item lands in; null for the top level.
    static QTreeWidgetItem *dropDestination(const QTreeWidgetItem *under);
    // The current item of the tree the event's drag started from.
    static QTreeWidgetItem *draggedItem(const QDropEvent *event);
    void buildFolder(VirtualFolderItem &folder, QTreeWidgetItem *parent);
    bool drop(QTreeWidgetItem *dragged, QTreeWidgetItem *under);
    void moveItem(QTreeWidgetItem *dragged, QTreeWidgetItem *destination);
    bool applyLayer(const QTreeWidgetItem *layerItem, QTreeWidgetItem *pageItem);
};
