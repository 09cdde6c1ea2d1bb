#pragma once

#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/ScreenKey.h"
#include "EditorPixel/SelectionChangeObject.h"
#include "EditorPixel/Undo/PropertyModifyCommand.h"
#include "WebSynchronization/GenerationPage/InternalHtmlInjection.h"

#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

class BasePage;
class DataItemBase;
class DataItemForm;
class DataSerializableItem;
class GraphicsItemEditor;
class InspectorEditor;
class Label;
class PageItem;
class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Base of every property tab of the inspector. The inspector makes a sheet
// with its tab descriptor's factory at each new single selection, hands it
// the selected component's data and deletes it at the next selection, so a
// sheet keeps no state across selections. A sheet binds its controls to
// values inside the component's data; once it wrote a user's change there
// it emits modified() (or calls onModifyElement), which becomes one undoable
// property change that re-renders the component. The sheet owns none of the
// data, items or inspector it points to.
class SheetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SheetWidget(QWidget *parent = nullptr);

    DataSerializableItem *editedData() const { return mEditedData; }
    void setEditedData(DataSerializableItem *data) { mEditedData = data; }
    GraphicsItemEditor *selectedItem() const { return mSelectedItem; }
    InspectorEditor *inspector() const { return mInspector; }
    QVBoxLayout *contentLayout() const { return mContentLayout; }
    // The area that scrolls the sheet's content.
    QScrollArea *scrollArea() const;
    // The language and screen whose records the sheet shows: the current ones.
    const LangKey &langKey() const { return mLangKey; }
    const ScreenKey &screenKey() const { return mScreenKey; }

    // An override calls the base first.
    virtual void setInspector(InspectorEditor *inspector);
    // Each time the sheet's tab becomes the one shown.
    virtual void onSheetShown() {}
    // Binds the controls to the selected component and fills them without
    // letting them announce a change; ends with the per-language or
    // per-screen loads when the sheet shows such records.
    virtual void loadFromSelection(const SelectionChangeObject &selection) = 0;

    // The selected item as a page item; null for the other scene items.
    PageItem *selectedPageItem() const;
    // The selected item's data as a component; null without an item or for other data.
    DataItemBase *editedDataItem() const;
    // Makes the current page store the state of its scene items into their
    // data and returns it; null without a current page.
    BasePage *refreshCurrentPageItems() const;
    // The form whose input styles the sheet edits: the selected form itself,
    // or the form of the selected second-generation input on the current
    // page; null otherwise.
    DataItemForm *formOfSelection() const;
    // The same, for a sheet that writes into the form in place: the
    // inspector captures the form's XML, so that onModifyForm records the
    // sheet's changes as changes of the form.
    DataItemForm *captureFormOfSelection();

signals:
    void modified();

public slots:
    // The keys follow the current language and screen, then the sheet loads.
    void traitSelectionChangeFromScene(SelectionChangeObject selection);
    void onLangChanged(const QString &code);
    void onResponsiveDataChange();
    // Fill the controls from the record of langKey, or write them into it
    // and push the change.
    virtual void onLoadMultilingualDatas() {}
    virtual void onModifyMultilingualDatas() {}
    // The same with the record of screenKey.
    virtual void onLoadResponsiveDatas() {}
    virtual void onModifyResponsiveDatas() {}
    // One property change on the scene's undo stack, the component's markup
    // kept (onModifyElement) or regenerated (onModifyElementWithHTML).
    void onModifyElement();
    void onModifyElementWithHTML();
    // The same as onModifyElementWithHTML, as an undo step of its own: it
    // does not merge with the component's change before it.
    void onModifyElementWithHTMLInNewStep();
    // The sheet wrote into the form of the selection (captureFormOfSelection):
    // one change of that form on the undo stack, which marks the document
    // holding it modified (the form may lie in the page's template) and
    // renders its inputs again. A change of the selected form itself is a
    // property change (onModifyElement).
    void onModifyForm();
    // Renders the component again from its current data, with the
    // injection, leaving the undo stack as it is.
    void onRefreshElementWithHTML(InternalHtmlInjection injection = InternalHtmlInjection());
    void onModifyWrappingText();

public:
    // Just before the inspector deletes the sheet.
    virtual void aboutToBeRemoved() {}

protected:
    // Layout helpers, each adding to the content layout.
    Label *addTitleLabel(const QString &text);
    QLabel *addSectionLabel(const QString &text);
    void addSpacing();
    // A grid (spacing 10) followed by a stretch.
    QGridLayout *addGridLayout();
    // The label and the widget on the grid's next free row (rows counted
    // per grid from 0); returns that row.
    int addGridRow(QGridLayout *grid, const QString &label, QWidget *widget, int columnSpan = 1);
    // The deprecated banner, spacing and a stretch; called last by the
    // sheets that want them.
    void finishLayout();
    void setDeprecatedWarningVisible(bool visible);
    void showEvent(QShowEvent *event) override;

private:
    // Every combo box of the tab as wide as its longest entry while the
    // inspector has room for it, and narrower than the inspector otherwise.
    void fitComboBoxesToWidth();
    void pushPropertyChange(bool refresh, PropertyModifyCommand::Step step);

    DataSerializableItem *mEditedData = nullptr;
    GraphicsItemEditor *mSelectedItem = nullptr;
    InspectorEditor *mInspector = nullptr;
    QVBoxLayout *mContentLayout = nullptr;
    LangKey mLangKey;
    ScreenKey mScreenKey;
    QMap<QGridLayout *, int> mGridRows;
    QLabel *mDeprecatedBanner = nullptr;
    QPointer<QScrollArea> mScrollArea;
};
