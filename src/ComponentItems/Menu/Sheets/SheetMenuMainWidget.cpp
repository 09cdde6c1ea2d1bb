/*
 * Edits the look of the selected menu and opens the manager of its entries. Settings shared by all
 * screens are bound directly to the menu, while presentation, font size and the collapsed menu's
 * values go through the current screen's record. Edits of that record pass through
 * onModifyResponsiveDatas(), which stores the values and then reports the change; the others
 * report it directly through onModifyElement(). The presentation of the current screen also
 * decides which controls are visible, so visibility is refreshed after each load and each change
 * of presentation.
 */
#include "SheetMenuMainWidget.h"

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/Sheets/MenuManagerDialog.h"
#include "ComponentItems/Menu/Sheets/StateOverSubMenuBox.h"
#include "ComponentItems/Menu/Sheets/StickyMenuBox.h"
#include "ComponentItems/Menu/Sheets/XSMenuPropertiesWidget.h"
#include "ControlBinder.h"
#include "Controls/StateButton/StateButtonWidget.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "Inspector/InspectorEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A row holding the widget at its left.
QHBoxLayout *leftRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

SheetMenuMainWidget::SheetMenuMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mEdit(new QPushButton(tr("edit menu items"), this))
    , mPresentation(new QComboBox(this))
    , mCollapsed(new XSMenuPropertiesWidget(this))
    , mTypeTitle(nullptr)
    , mType(new QComboBox(this))
    , mFont(new TextFontPropertyWidget(this))
    , mCorner(new CornerWidget(this))
    // No underline: the bar's items are written without one whatever the state holds.
    , mNormal(new StateButtonWidget(this, StateButtonWidget::COLOURS_ONLY))
    , mSticky(new StickyMenuBox(this))
    , mOver(new StateOverSubMenuBox(this))
    , mShadow(new ShadowGroupBox(this))
{
    addSectionLabel(tr("Menu tree"));
    contentLayout()->addLayout(leftRow(mEdit));
    connect(mEdit, &QPushButton::clicked, this, &SheetMenuMainWidget::onEditMenu);

    addSectionLabel(tr("Presentation menu"));
    EditorUiStyle::applyControlStyle(mPresentation);
    for (int presentation :
         {DataResponsiveMenu::PRESENTATION_HORIZONTAL, DataResponsiveMenu::PRESENTATION_COLLAPSED})
        mPresentation->addItem(DataItemMenu::presentationLabel(presentation), presentation);
    contentLayout()->addLayout(leftRow(mPresentation));
    // activated comes only from a choice by the user, so setting the index while loading does not
    // store anything.
    connect(mPresentation, qOverload<int>(&QComboBox::activated), this,
            &SheetMenuMainWidget::onModifyPresentationMenu);

    contentLayout()->addWidget(mCollapsed);
    connect(mCollapsed, &XSMenuPropertiesWidget::elementModified, this,
            &SheetMenuMainWidget::onModifyElement);
    connect(mCollapsed, &XSMenuPropertiesWidget::modified, this, &SheetMenuMainWidget::onModifyElement);
    // Values kept per screen take the storing slot; the two signals above only report a change.
    connect(mCollapsed, &XSMenuPropertiesWidget::responsiveDatasModified, this,
            &SheetMenuMainWidget::onModifyResponsiveDatas);

    mTypeTitle = addSectionLabel(tr("Type button"));
    EditorUiStyle::applyControlStyle(mType);
    for (int type : {BUTTON_RENDERING_GRADIENT, BUTTON_RENDERING_UNIFORM})
        mType->addItem(ButtonCoreDatas::renderingTypeLabel(type), type);
    contentLayout()->addLayout(leftRow(mType));
    connect(mType, qOverload<int>(&QComboBox::activated), this, &SheetMenuMainWidget::onModifyTypeButton);

    contentLayout()->addWidget(mFont);
    // The font size belongs to the current screen's record, so it has its own signal and slot. The
    // font's other changes are connected to onModifyElement() below.
    connect(mFont, &TextFontPropertyWidget::fontSizeChosen, this,
            &SheetMenuMainWidget::onModifyResponsiveDatas);

    addSpacing();
    QGridLayout *grid = addGridLayout();
    const int cornerRow = addGridRow(grid, tr("Corner"), mCorner);
    // The grid makes the title itself, so it is fetched from column 0 of the new row; it has to be
    // hidden along with the corner control.
    mCornerTitle = grid->itemAtPosition(cornerRow, 0)->widget();
    addSpacing();

    contentLayout()->addWidget(mNormal);
    contentLayout()->addWidget(mSticky);
    contentLayout()->addWidget(mOver);
    contentLayout()->addWidget(mShadow);
    connect(mFont, &TextFontPropertyWidget::modified, this, &SheetMenuMainWidget::onModifyElement);
    connect(mCorner, &CornerWidget::modified, this, &SheetMenuMainWidget::onModifyElement);
    connect(mNormal, &StateButtonWidget::modified, this, &SheetMenuMainWidget::onModifyElement);
    connect(mSticky, &StickyMenuBox::modified, this, &SheetMenuMainWidget::onModifyElement);
    connect(mOver, &StateOverSubMenuBox::modified, this, &SheetMenuMainWidget::onModifyElement);
    connect(mShadow, &ShadowGroupBox::modified, this, &SheetMenuMainWidget::onModifyElement);
    finishLayout();
}

DataItemMenu *SheetMenuMainWidget::menu() const
{
    // Null when the edited item is not a menu, or when there is none; callers test for it.
    return dynamic_cast<DataItemMenu *>(editedDataItem());
}

DataResponsiveMenu *SheetMenuMainWidget::currentRecord() const
{
    DataItemMenu *edited = menu();
    // Looked up at each call rather than kept, because the current screen can change while the
    // sheet is open.
    return edited ? edited->responsiveMenu(ScreenKey(screenKey().screen(), false)) : nullptr;
}

void SheetMenuMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    // A double click goes straight to the entries and leaves the controls as they are.
    if (selection.kind == SelectionChangeObject::KIND_DOUBLE_CLICK) {
        onEditMenu();
        return;
    }
    DataItemMenu *edited = menu();
    if (selection.kind != SelectionChangeObject::KIND_ONE || !edited)
        return;
    // Shows the current screen's values and the controls of its presentation.
    onLoadResponsiveDatas();
    ControlBinder::bind(mType, &edited->renderingType());
    mShadow->bindProperty(&edited->shadow());
    mCorner->bindProperty(&edited->corner());
    mFont->setProperty(&edited->textStyle());
    // The state gets the rendering type as well as its colours, since the linked colours are
    // derived according to that type.
    mNormal->setState(&edited->renderingType(), &edited->normalState());
    mOver->setProperty(&edited->overState());
    mSticky->setProperty(&edited->sticky());
    mCollapsed->load(edited, screenKey(), selection);
}

void SheetMenuMainWidget::onLoadResponsiveDatas()
{
    if (DataResponsiveMenu *record = currentRecord()) {
        {
            // Both setters below would otherwise be able to signal a change and write values back
            // while only half of them are loaded. The blockers end with this block, before the
            // collapsed controls load.
            const QSignalBlocker blockFont(mFont);
            mFont->setFontSize(record->fontSize());
            const QSignalBlocker blockPresentation(mPresentation);
            // findData() gives -1 for a presentation the combo does not offer, which leaves it
            // without a current item.
            mPresentation->setCurrentIndex(mPresentation->findData(record->presentation()));
        }
        mCollapsed->loadResponsive(menu(), screenKey());
    }
    // Another screen may show the menu otherwise, with other controls.
    updateControlsVisibility();
}

void SheetMenuMainWidget::onModifyResponsiveDatas()
{
    if (DataResponsiveMenu *record = currentRecord()) {
        // The record takes all of its values from the controls, whichever one changed, so the
        // controls must already show this screen's values.
        record->setPresentation(mPresentation->currentData().toInt());
        // Read as a CSS size: the box shows "17px", which is not a plain number.
        record->fontSize() = mFont->fontSize();
        mCollapsed->storeResponsive(menu(), screenKey());
    }
    onModifyElement();
}

void SheetMenuMainWidget::onModifyPresentationMenu()
{
    // Stored first, because the visibility is decided from the record and not from the combo.
    onModifyResponsiveDatas();
    updateControlsVisibility();
}

void SheetMenuMainWidget::onModifyTypeButton()
{
    DataItemMenu *edited = menu();
    if (!edited)
        return;
    // Stored here, whatever the order in which the combo's binding writes
    // it: the linked colours are derived for the new type.
    edited->renderingType() = mType->currentData().toInt();
    // Must follow the assignment above: the normal state was given the address of this rendering
    // type, so it works from the newly stored value.
    mNormal->onMainColorChange();
    onModifyElement();
}

void SheetMenuMainWidget::updateControlsVisibility()
{
    const DataResponsiveMenu *record = currentRecord();
    // Without a record the menu counts as not collapsed, and the bar's controls are shown.
    const bool collapsed = record && record->isCollapsed();
    mCollapsed->setVisible(collapsed);
    // The two sets exclude each other: a collapsed menu shows only its own properties, a
    // horizontal one only the bar's. The entries button and the presentation combo are in neither
    // set, so the user can always switch back. The titles are listed with their controls so that
    // none is left standing alone.
    for (QWidget *barControl : std::initializer_list<QWidget *>{mTypeTitle, mType, mShadow, mCornerTitle,
                                                                mCorner, mNormal, mOver, mFont, mSticky})
        barControl->setVisible(!collapsed);
    // Showing and hiding changes the sheet's content, so the inspector is repainted when the sheet
    // is in one.
    if (InspectorEditor *shown = inspector())
        shown->forceInspectorRepaint();
}

void SheetMenuMainWidget::onEditMenu()
{
    DataItemMenu *edited = menu();
    if (!edited)
        return;
    // exec() returns after the dialog has written the entries into the menu, so only the recording
    // is left to do here. Cancel leaves the menu as it was and records no step.
    MenuManagerDialog dialog(this, edited);
    // The entries edited in the dialog are a user action of their own:
    // undone apart from the look edited before.
    if (dialog.exec() == QDialog::Accepted)
        onModifyElementWithHTMLInNewStep();
}
