/*
 * Stacks the page tree, the template tree and the layer association panel, and keeps at most one
 * of the two trees selected. A selection in one tree silently clears the other, then opens the
 * chosen page through ManagerCurrentPage.
 */
#include "LeftSheetPagesV2.h"

#include "GeneralGui/AssociationLayerWidget.h"
#include "GeneralGui/PageTreeWidget.h"
#include "GeneralGui/PageTreeWidgetItem.h"
#include "GeneralGui/TemplateTreeWidget.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Project.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"

#include <QSplitter>
#include <QVBoxLayout>

LeftSheetPagesV2::LeftSheetPagesV2(QWidget *parent)
    : QWidget(parent)
    , mAssociationLayer(new AssociationLayerWidget(this))
    , mPagesTree(new PageTreeWidget(this))
    , mTemplatesTree(new TemplateTreeWidget(this))
    , mSplitter(new QSplitter(Qt::Vertical, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    mSplitter->addWidget(mPagesTree);
    mSplitter->addWidget(mTemplatesTree);
    mSplitter->setCollapsible(0, false);
    mSplitter->setCollapsible(1, false);
    layout->addWidget(mSplitter);
    layout->addWidget(mAssociationLayer);

    connect(mPagesTree, &QTreeWidget::itemSelectionChanged, this, &LeftSheetPagesV2::onSelectionOnPageView);
    connect(mTemplatesTree, &QTreeWidget::itemSelectionChanged, this,
            &LeftSheetPagesV2::onSelectionOnTemplateView);
    connect(mPagesTree, &QTreeWidget::currentItemChanged, this, &LeftSheetPagesV2::updateStateButtons);
    connect(ManagerCurrentPage::instance(), &ManagerCurrentPage::loaded, this,
            &LeftSheetPagesV2::updateStateButtons);
    // Heard after the current-page manager, made above, which forgets the
    // closing project's page first: the panel then names no layer.
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, mAssociationLayer,
            &AssociationLayerWidget::refresh);
}

void LeftSheetPagesV2::refresh()
{
    mPagesTree->rebuild();
    mTemplatesTree->rebuild();
    mAssociationLayer->refresh();
}

// The iterator also descends into folders, so a page inside one is found when the top level has
// none. Making the item current selects it, and the selection signal then opens the page. Without
// pages nothing changes.
void LeftSheetPagesV2::selectFirstPage()
{
    // Pages sort before folders: a page at the top level, when there is one, comes first.
    for (QTreeWidgetItemIterator it(mPagesTree); *it; ++it) {
        if (!PageTreeWidgetItem::isFolder(*it)) {
            mPagesTree->setCurrentItem(*it);
            return;
        }
    }
}

// Only the tree's selection goes; with its signals blocked, the open page stays open.
void LeftSheetPagesV2::clearPageSelection()
{
    clearSelectionOf(mPagesTree);
}

void LeftSheetPagesV2::resizeColumnsToContents()
{
    mPagesTree->resizeColumnToContents(0);
    mTemplatesTree->resizeColumnToContents(0);
}

void LeftSheetPagesV2::clearSelectionOf(BasePageTreeWidget *tree)
{
    // Without the block, clearing this tree would emit its selection signal, whose slot would
    // clear the other tree, the one the user has just chosen in. The previous state is put back at
    // the end, so an outer block stays in force.
    const bool blocked = tree->blockSignals(true);
    if (QTreeWidgetItem *item = tree->currentItem())
        tree->closePersistentEditor(item, 0);
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    tree->blockSignals(blocked);
}

void LeftSheetPagesV2::openCurrentOf(const BasePageTreeWidget *tree)
{
    const QString uid = tree->currentPageUid();
    const Project *project = ProjectProxyGlobal::currentProject();
    // With no project, an empty uid or a uid the project does not know, the current page is kept.
    if (BasePage *page = project && !uid.isEmpty() ? project->findBasePage(uid) : nullptr)
        ManagerCurrentPage::instance()->changeCurrentPage(page);
}

void LeftSheetPagesV2::onSelectionOnPageView()
{
    // The other tree is cleared before the page opens, so whatever reacts to the page change finds
    // one tree selected.
    clearSelectionOf(mTemplatesTree);
    openCurrentOf(mPagesTree);
}

void LeftSheetPagesV2::onSelectionOnTemplateView()
{
    clearSelectionOf(mPagesTree);
    openCurrentOf(mTemplatesTree);
}

void LeftSheetPagesV2::updateStateButtons()
{
    // In other layout modes the panel is hidden and its refresh is skipped.
    const bool shown = isProjectClassicOrPixelMode();
    mAssociationLayer->setVisible(shown);
    if (shown)
        mAssociationLayer->refresh();
}
