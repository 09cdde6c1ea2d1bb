/*
 * Lets the user pick a page from a tree filled once, in the constructor. The buttons and a double
 * click on a page lead to accept(), which stores the uid before closing, so a caller can read it
 * once exec() returns Accepted.
 */
#include "PageSelectorDialog.h"

#include "GeneralGui/PageTreeWidget.h"
#include "GeneralGui/PageTreeWidgetItem.h"

#include <QVBoxLayout>

PageSelectorDialog::PageSelectorDialog(QWidget *parent) : Dialog(parent), mTree(new PageTreeWidget(this))
{
    setWindowTitle(tr("title Select a page from your website"));
    enableAutoSaveGeometry();
    auto *layout = new QVBoxLayout(this);
    setMinimumSize(300, 400);
    mTree->setSelectorMode(true);
    mTree->onProjectLoad();
    mTree->rebuild();
    layout->addWidget(mTree);
    connect(mTree, &PageTreeWidget::doubleClic, this, &PageSelectorDialog::accept);
    // The tree announces double clicks on pages only: one on a folder ends the choice without a page.
    connect(mTree, &PageTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (PageTreeWidgetItem::isFolder(item))
            reject();
    });
    addDialogBox_OkCancel(layout);
}

void PageSelectorDialog::selectPage(const QString &uid)
{
    mTree->selectPage(uid);
    // There may be no current item, for instance in an empty tree.
    if (QTreeWidgetItem *current = mTree->currentItem())
        mTree->scrollToItem(current);
}

// An accepted dialog has a page uid that is not empty; PageWidget relies on this and does not test
// it again.
void PageSelectorDialog::accept()
{
    mPageUid = mTree->currentPageUid();
    if (mPageUid.isEmpty()) {
        reject();
        return;
    }
    Dialog::accept();
}
