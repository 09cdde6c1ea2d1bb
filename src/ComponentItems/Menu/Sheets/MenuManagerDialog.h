#pragma once

#include "ComponentItems/Menu/DataItemMenuEntry.h"
#include "DatasMultiPart/LangKey.h"
#include "Dialog.h"
#include "GuiDraggableItemFrameWork2/DraggableItemNode.h"

class ButtonDragItem2;
class DataItemMenu;
class DraggableItemView;
class PropertyMenuEntryWidget;

// The menu manager ("edit menu items"): the tree of a menu's entries, which
// the user orders and nests (three levels at most), labels in the current
// language and links, and where a multilingual site's languages entry is
// placed. The tree holds copies of the entries; only OK writes them back
// into the menu, which the caller records as one change.
class MenuManagerDialog : public Dialog
{
    Q_OBJECT
public:
    // The menu is not owned and must outlive the dialog.
    MenuManagerDialog(QWidget *parent, DataItemMenu *menu);

    void accept() override;

    DraggableItemView *treeView() const { return mView; }
    PropertyMenuEntryWidget *propertyPane() const { return mPane; }
    // Null unless the site is multilingual.
    ButtonDragItem2 *multilangButton() const { return mMultilang; }

private:
    static QList<DraggableItemNode> loadEntries(const QList<DataItemMenuEntry> &entries);
    static QList<DataItemMenuEntry> storeEntries(const QList<DraggableItemNode> &items);

    DataItemMenu *mMenu;
    LangKey mLang;
    ButtonDragItem2 *mMultilang = nullptr;
    DraggableItemView *mView;
    PropertyMenuEntryWidget *mPane;
};
