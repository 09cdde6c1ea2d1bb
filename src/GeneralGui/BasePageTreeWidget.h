#pragma once

#include <QTreeWidget>

class VirtualFolderRoot;

// A tree of the page panel: role 1 the pages and their folders, role 2 the
// template layers. Items hold the uid of their page or the id of their
// folder (role Qt::UserRole + 1) and the folder flag (Qt::UserRole + 3).
class BasePageTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    BasePageTreeWidget(QWidget *parent, int role);

    int role() const { return mRole; }
    // The folders of the pages tree (a child of the tree); null in the templates tree.
    VirtualFolderRoot *virtualFolders() const { return mFolderRoot; }
    // Inserts the pages and templates of the serialized container into the project.
    void insertPagesFromData(const QString &xml);

public slots:
    void updateAllItemsAccordingRoles() {}

private:
    VirtualFolderRoot *mFolderRoot = nullptr;
    int mRole;
};
