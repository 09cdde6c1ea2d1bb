/*
 * Ties the inspector tab of a text zone to the shared in-place editor. loadFromSelection borrows
 * the tool bar from the manager, starts the edition on a double click or a refresh and, for a
 * single selection, points the manager, the margin box and the colour picker at the zone.
 * aboutToBeRemoved undoes the binding and hands the bar back to its former parent. In between, the
 * margin and colour slots look up the edited item afresh and do nothing when it is not a
 * DataItemText.
 */
#include "SheetTextMainWidget.h"

#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentToolbar.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "Controls/Color/ColorPicker.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/Scene.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "SpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

SheetWidget *makeSheet()
{
    // Created without a parent, so whoever calls the factory has to give the sheet an owner.
    return new SheetTextMainWidget(nullptr);
}

} // namespace

SheetTextMainWidget::SheetTextMainWidget(QWidget *parent) : SheetWidget(parent)
{
    mHint = new QLabel(tr("Edit text zone by clicking"), this);
    mHint->setWordWrap(true);
    contentLayout()->addWidget(mHint);
    finishLayout();
    TextEditorGuiManager *manager = TextEditorGuiManager::instance();
    connect(manager, &TextEditorGuiManager::stateEditionChanged, this,
            &SheetTextMainWidget::onStateEditionChange);
    connect(manager, &TextEditorGuiManager::contentEditionSaved, this,
            &SheetTextMainWidget::onContentEditionSave);
}

SheetDescriptor SheetTextMainWidget::descriptor()
{
    SheetDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/text.png");
    descriptor.factory = &makeSheet;
    return descriptor;
}

void SheetTextMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    setDeprecatedWarningVisible(true);
    TextEditorGuiManager *manager = TextEditorGuiManager::instance();
    // mToolbar is null before the first load, after aboutToBeRemoved and once the bar is
    // destroyed; in each case the next load adopts the manager's bar again.
    if (!mToolbar && manager->toolbar()) {
        mToolbar = manager->toolbar();
        // Read before insertWidget, which reparents the bar to this tab; afterwards the former
        // parent could no longer be found.
        mToolbarParent = mToolbar->parentWidget();
        // Just below the hint.
        contentLayout()->insertSpacing(1, 10);
        contentLayout()->insertWidget(2, mToolbar);
        mToolbar->setMinimumHeight(700);
        mToolbar->hide();
    }
    // Double click and refresh only start the edition: the KIND_ONE test below then returns, so
    // uid, margin and colour are not loaded for them.
    if (selection.kind == SelectionChangeObject::KIND_DOUBLE_CLICK)
        manager->startEdition();
    if (selection.kind == SelectionChangeObject::KIND_REFRESH)
        manager->startEdition();
    auto *text = dynamic_cast<DataItemText *>(editedDataItem());
    if (selection.kind != SelectionChangeObject::KIND_ONE || !text)
        return;
    manager->setItemUid(text->getUID());
    if (TextComponentEditor *editor = manager->editor())
        editor->setBgColor(text->editorBackground().color());
    // The cast gives null for a missing bar as well as for one of another class, so both cases
    // skip the binding.
    if (auto *toolbar = qobject_cast<TextComponentToolbar *>(mToolbar.data())) {
        // The bar stays adopted over many selections and this runs for each of them. Without
        // UniqueConnection the slot would run once per past selection at every change.
        connect(toolbar->colorPicker(), &ColorPicker::modified, this, &SheetTextMainWidget::onBgColorChange,
                Qt::UniqueConnection);
        connect(toolbar->marginSpinBox(), QOverload<int>::of(&SpinBox::valueChanged), this,
                &SheetTextMainWidget::onTextPropertiesChange, Qt::UniqueConnection);
        // valueChanged is already connected here: a setter that emitted it would record an undo
        // step merely for selecting the zone.
        toolbar->marginSpinBox()->setValueMuted(text->innerMarginValue());
        // The picker gets the address of the zone's own background, so it must be unbound before
        // the zone goes away.
        toolbar->colorPicker()->bindWColor(&text->editorBackground());
    }
}

void SheetTextMainWidget::aboutToBeRemoved()
{
    if (!mToolbar)
        return;
    if (auto *toolbar = qobject_cast<TextComponentToolbar *>(mToolbar.data())) {
        // The picker must not keep writing into a zone this tab no longer shows.
        toolbar->colorPicker()->bindWColor(nullptr);
        // Cuts only the connections towards this tab; those of other receivers stay. The next
        // adoption connects again.
        disconnect(toolbar->colorPicker(), nullptr, this, nullptr);
        disconnect(toolbar->marginSpinBox(), nullptr, this, nullptr);
    }
    contentLayout()->removeWidget(mToolbar);
    mToolbar->hide();
    // While it is a child of this tab the bar would be destroyed with it, hence the return. If the
    // former parent is gone, the QPointer is null and the bar becomes a parentless widget.
    mToolbar->setParent(mToolbarParent);
    mToolbar = nullptr;
}

void SheetTextMainWidget::onSetEditMode()
{
    TextEditorGuiManager::instance()->startEdition();
}

void SheetTextMainWidget::onStateEditionChange(bool editing)
{
    mHint->setVisible(!editing);
}

void SheetTextMainWidget::onContentEditionSave()
{
    // Every stored edition is undone on its own.
    onModifyElementWithHTMLInNewStep();
}

void SheetTextMainWidget::onTextPropertiesChange()
{
    auto *toolbar = qobject_cast<TextComponentToolbar *>(mToolbar.data());
    auto *text = dynamic_cast<DataItemText *>(editedDataItem());
    if (!toolbar || !text)
        return;
    // The margin goes into the zone before the new step is requested, and the editor reloads its
    // CSS last, once the zone has the new value.
    text->setInnerMargin(toolbar->marginSpinBox()->value());
    onModifyElementWithHTMLInNewStep();
    if (TextComponentEditor *editor = TextEditorGuiManager::instance()->editor())
        editor->reloadCurrentCss();
}

void SheetTextMainWidget::onBgColorChange()
{
    auto *text = dynamic_cast<DataItemText *>(editedDataItem());
    if (!text)
        return;
    // Taken from the zone and not from the signal, as the picker is bound to this very background.
    if (TextComponentEditor *editor = TextEditorGuiManager::instance()->editor())
        editor->setBgColor(text->editorBackground().color());
    // No undo step for a colour that only the editor shows, but the page
    // must be saved with it.
    if (Scene *scene = GuiObjectHandler::instance()->editorScene())
        scene->setFlagModified(true);
}
