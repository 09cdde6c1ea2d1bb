/*
 * Edits a menu's entries as a tree of row texts. Opening converts the entries recursively into
 * nodes, and accepting converts the nodes back and replaces the menu's whole list. In between, the
 * view and the property form exchange rows as an id and a text, so neither touches the menu.
 * Cancelling therefore needs no undoing.
 */
#include "MenuManagerDialog.h"

#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/MixPropertyMenu.h"
#include "ComponentItems/Menu/Sheets/DelegateMenuTreeView.h"
#include "ComponentItems/Menu/Sheets/PropertyMenuEntryWidget.h"
#include "ComponentItems/Menu/Sheets/PropertyMenuEntryWidgetContentWidget.h"
#include "GuiDraggableItemFrameWork2/ButtonDragItem2.h"
#include "GuiDraggableItemFrameWork2/DraggableItemView.h"
#include "LogRecord.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Depths count from 0 at the top level, so 2 allows three levels.
const int TREE_MAX_DEPTH = 2;
const int PANE_MAX_WIDTH = 350;
const QSize DIALOG_MIN_SIZE(500, 500);

bool isMultilingualSite()
{
    Project *project = ProjectProxyGlobal::currentProject();
    return project && project->langSettings().isMultilangEnabled();
}

QString languagesRowXml()
{
    MixPropertyMenu row;
    row.entry().setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    return row.toString(QString());
}

} // namespace

MenuManagerDialog::MenuManagerDialog(QWidget *parent, DataItemMenu *menu)
    : Dialog(parent)
    , mMenu(menu)
    , mView(new DraggableItemView(this))
    , mPane(new PropertyMenuEntryWidget(this))
{
    // Set before the delegate is made and the rows are loaded, since the delegate keeps a pointer
    // to this key and reads its code for each label.
    mLang.setCurrentLanguage();
    setWindowTitle(tr("edit menu items"));
    auto *layout = new QVBoxLayout(this);
    if (isMultilingualSite()) {
        mMultilang = new ButtonDragItem2(this);
        mMultilang->setText(tr("Multilang items"));
        mMultilang->setXml(languagesRowXml());
        auto *multilangRow = new QHBoxLayout;
        multilangRow->addWidget(mMultilang);
        multilangRow->addStretch();
        layout->addLayout(multilangRow);
        connect(mMultilang, &ButtonDragItem2::clickXmlComponent, mView,
                &DraggableItemView::addNewItemFromData);
    }

    DraggableItemViewSettings settings;
    settings.readOnly = false;
    settings.maxDepth = TREE_MAX_DEPTH;
    mView->setSettings(settings);
    mView->setDelegate(new DelegateMenuTreeView(mView, &mLang));
    mPane->setMaximumWidth(PANE_MAX_WIDTH);
    auto *treeRow = new QHBoxLayout;
    treeRow->addWidget(mView);
    treeRow->addWidget(mPane);
    layout->addLayout(treeRow);

    // The two connections form a loop: the view sends the current row to the form, and the form
    // sends the edited row back under the same id. They are made before the rows are loaded, so no
    // change of current row is missed.
    PropertyMenuEntryWidgetContentWidget *form = mPane->form();
    connect(mView, &DraggableItemView::currentItemDatasChange, form,
            &PropertyMenuEntryWidgetContentWidget::onCurrentItemDatasChange);
    connect(form, &PropertyMenuEntryWidgetContentWidget::itemPropertiesChanged, mView,
            &DraggableItemView::onItemPropertiesChanged);
    mView->setItems(loadEntries(menu->entries()));

    addDialogBox_OkCancel();
    // Never so narrow that the tree must scroll sideways to show its buttons.
    setMinimumSize(DIALOG_MIN_SIZE.expandedTo(layout->minimumSize()));
    enableAutoSaveGeometry();
}

QList<DraggableItemNode> MenuManagerDialog::loadEntries(const QList<DataItemMenuEntry> &entries)
{
    QList<DraggableItemNode> items;
    for (const DataItemMenuEntry &entry : entries) {
        MixPropertyMenu row;
        row.entry() = entry;
        // The nodes hold the sub-entries, so keeping them in the row text too would store them
        // twice. Only the row's copy is cleared; the flag below is still read from the full entry.
        row.entry().children().clear();
        row.setHasChildren(entry.hasChildren());
        DraggableItemNode item;
        item.data = row.toString(QString());
        item.children = loadEntries(entry.children());
        items.append(item);
    }
    return items;
}

QList<DataItemMenuEntry> MenuManagerDialog::storeEntries(const QList<DraggableItemNode> &items)
{
    QList<DataItemMenuEntry> entries;
    for (const DraggableItemNode &item : items) {
        MixPropertyMenu row;
        QString error;
        // An unreadable row is logged and dropped together with the rows nested under it, since
        // the recursion comes after this test. Its siblings are still stored.
        if (!row.fromString(item.data, &error)) {
            LOG_RECORD(LogRecord::Invariant) << "MenuManagerDialog: unreadable row " << error;
            continue;
        }
        DataItemMenuEntry entry = row.entry();
        entry.ensureUuid();
        // The sub-entries come from the nesting as the user left it. The row's sub-entry flag is
        // not carried back.
        entry.children() = storeEntries(item.children);
        entries.append(entry);
    }
    return entries;
}

void MenuManagerDialog::accept()
{
    // Written before the base class closes the dialog, so the caller finds the new entries in the
    // menu once exec() returns.
    mMenu->entries() = storeEntries(mView->items());
    Dialog::accept();
}
