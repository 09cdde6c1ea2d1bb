#pragma once

#include <QTreeWidget>

class PageActionHandler;
class QMimeData;
class StylizedHeaderView;
class VirtualFolderRoot;

// A tree of the page panel: role 1 the pages and their folders, role 2 the
// template layers. Items are PageTreeWidgetItems (their data roles in
// PageTreeItemRoles). The tree creates, renames and colours pages,
// templates and folders itself; deleting, copying, pasting, duplicating and
// choosing the home page go to its PageActionHandler. Owns its actions, its
// handler, its header and, in the pages tree, the folder tree, as Qt
// children.
class BasePageTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    enum Role { ROLE_PAGES = 1, ROLE_TEMPLATES = 2 };

    BasePageTreeWidget(QWidget *parent, int role);

    int role() const { return mRole; }
    // The folders of the pages tree; null in the templates tree.
    VirtualFolderRoot *virtualFolders() const { return mFolderRoot; }
    PageActionHandler *actionHandler() const { return mActionHandler; }
    // Inserts the pages and templates of the serialized container into the
    // project and into the tree, in the current folder; nothing when the
    // text cannot be read. The item of the last one inserted (current),
    // null when none was.
    QTreeWidgetItem *insertPagesFromData(const QString &xml);
    // The uid of the current item when it is a page or a template.
    QString currentPageUid() const;
    // Makes current the first item of the page with the uid, depth first.
    void selectPage(const QString &uid);
    // In selector mode the items can only be chosen or checked: the header has
    // no buttons, and neither the context menu nor Delete changes the project.
    void setSelectorMode(bool selectorMode);
    bool isSelectorMode() const { return mSelectorMode; }
    // Rebuilds the items from the project; nothing here.
    virtual void rebuild() {}
    // The tree a drag of page tree items started from, as its payload records it.
    static BasePageTreeWidget *dragSourceOf(const QMimeData *data);

    // The tree's actions, in the order of its menus.
    QAction *renameAction() const { return mRenameAction; }
    QAction *deleteAction() const { return mDeleteAction; }
    QAction *newFolderAction() const { return mNewFolderAction; }
    QAction *newItemAction() const { return mNewItemAction; }
    QAction *newBottomLayerAction() const { return mNewBottomLayerAction; }
    QAction *copyAction() const { return mCopyAction; }
    QAction *pasteAction() const { return mPasteAction; }
    QAction *duplicateAction() const { return mDuplicateAction; }
    QAction *homePageAction() const { return mHomePageAction; }
    // The context menu of the current item; the caller owns it.
    QMenu *buildContextMenu();

signals:
    void doubleClic();

public slots:
    void onCreateNewPage();
    void onCreateNewFooter();
    void onCreateNewFolder();
    void onRenameCurrent();
    void execContextMenu();
    void onChangeColorTemplate();
    // Refills every page and template item from its uid, then sorts again.
    void updateAllItemsAccordingRoles();
    void updateTreeViewHorizontalScrollbar();

protected:
    // Keeps the item whose name is being edited: the name typed is its
    // own, even when another item has become current meanwhile.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Claims Delete before the window's shortcuts, whose Delete removes the
    // page's components: in the tree it deletes pages.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> items) const override;

    // The current item when it is a folder, else its nearest ancestor folder
    // with an id; null for the top level.
    QTreeWidgetItem *targetFolderItem() const;
    // Shows why a save failed; what was not written stays modified.
    void reportSaveFailure(const QString &error);
    // Writes the project document at once.
    void saveProject();
    // Empties the tree without a word of its selection: a change of it
    // opens the page of the current item, which may be one of a closing
    // project.
    void clearSilently();

private:
    void createActions();
    void applyColors();
    void createPageOrTemplate(bool bottomLayer);
    // What the new item actions end with: the item they made (null: none)
    // has the keyboard, its name open for editing, so that what the user
    // types next names it.
    void renameCreated(QTreeWidgetItem *item);
    QMenu *colorMenu(QWidget *parent);

    QAction *mRenameAction = nullptr;
    QAction *mDeleteAction = nullptr;
    QAction *mNewFolderAction = nullptr;
    QAction *mNewItemAction = nullptr;
    QAction *mNewBottomLayerAction = nullptr;
    QAction *mCopyAction = nullptr;
    QAction *mPasteAction = nullptr;
    QAction *mDuplicateAction = nullptr;
    QAction *mHomePageAction = nullptr;
    VirtualFolderRoot *mFolderRoot = nullptr;
    PageActionHandler *mActionHandler = nullptr;
    int mRole;
    StylizedHeaderView *mHeader = nullptr;
    bool mSelectorMode = false;
    QPersistentModelIndex mEdited;
};
