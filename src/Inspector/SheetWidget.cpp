/*
 * Carries a control's edit from a property tab to the scene's undo stack. A sheet writes the new
 * value into the component's data first; the push then pairs the XML kept by the inspector with
 * the data's present XML and hands the latter back as the start of the next change. Changes of a
 * form reached through a selected input take a parallel path, with their own captured XML. The
 * language and screen keys are renewed before each load, so that loaders read the current records.
 * The remaining helpers build the scrolled layout that the tabs share.
 */
#include "SheetWidget.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DrawUtils.h"
#include "EditorPixel/ElementXmlChange.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/FormModifyCommand.h"
#include "EditorPixel/Undo/PropertyModifyCommand.h"
#include "EditorPixel/Undo/SceneUndoWrapper.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/InspectorEditor.h"
#include "Label.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int SPACING = 10;
// The narrowest a combo box of a tab becomes, as the inspector's controls.
constexpr int COMBO_MIN_WIDTH = 90;

} // namespace

SheetWidget::SheetWidget(QWidget *parent) : QWidget(parent)
{
    QPalette textPalette = palette();
    textPalette.setColor(QPalette::WindowText, EditorUiStyle::color(21));
    setPalette(textPalette);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mScrollArea = new QScrollArea(this);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setWidgetResizable(true);
    mScrollArea->setAlignment(Qt::AlignHCenter);
    // With no horizontal scrolling, content wider than the inspector would be cut off, which is
    // why fitComboBoxesToWidth() lets combo boxes shrink.
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(mScrollArea);

    auto *content = new QWidget(mScrollArea);
    mContentLayout = new QVBoxLayout(content);
    mContentLayout->setContentsMargins(8, 5, 8, 8);
    mContentLayout->setSpacing(0);
    QSizePolicy policy = content->sizePolicy();
    // The scroll area resizes its content to the viewport; Maximum stops a short tab from being
    // stretched beyond the height its layout asks for.
    policy.setVerticalPolicy(QSizePolicy::Maximum);
    content->setSizePolicy(policy);
    mScrollArea->setWidget(content);

    // Emitting modified() therefore takes the path that keeps the markup; a sheet that needs new
    // markup calls onModifyElementWithHTML() instead of emitting.
    connect(this, &SheetWidget::modified, this, &SheetWidget::onModifyElement);
    connect(LanguageManager::instance(), &LanguageManager::langChanged, this, &SheetWidget::onLangChanged);
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenChanged, this,
            &SheetWidget::onResponsiveDataChange);
}

void SheetWidget::setInspector(InspectorEditor *inspector)
{
    mInspector = inspector;
}

PageItem *SheetWidget::selectedPageItem() const
{
    return dynamic_cast<PageItem *>(mSelectedItem);
}

DataItemBase *SheetWidget::editedDataItem() const
{
    // The item is tested before data() is called on it; the cast then gives null for data that is
    // not a component.
    return mSelectedItem ? dynamic_cast<DataItemBase *>(mSelectedItem->data()) : nullptr;
}

BasePage *SheetWidget::refreshCurrentPageItems() const
{
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    if (page)
        page->storeSceneState(GuiObjectHandler::instance()->editorScene());
    return page;
}

// Only the item comes from the selection here: the edited data and the inspector arrive through
// their setters, and pushPropertyChange() refuses to work until both are set. The keys and the
// item are assigned before the load because loadFromSelection() and the helpers it may call read
// them.
void SheetWidget::traitSelectionChangeFromScene(SelectionChangeObject selection)
{
    mLangKey.setCurrentLanguage();
    mScreenKey.setCurrentScreen();
    mSelectedItem = selection.item;
    loadFromSelection(selection);
}

// The code passed in is not used; the key takes the current language by itself, as it does on a
// new selection.
void SheetWidget::onLangChanged(const QString &code)
{
    Q_UNUSED(code)
    mLangKey.setCurrentLanguage();
    onLoadMultilingualDatas();
}

DataItemForm *SheetWidget::formOfSelection() const
{
    DataItemBase *component = editedDataItem();
    if (auto *form = dynamic_cast<DataItemForm *>(component))
        return form;
    auto *input = dynamic_cast<DataItemFormV2Input *>(component);
    // Not a pure read for an input: looking up its form first makes the current page store the
    // scene's state. A selected form returns earlier, without that step.
    return input ? input->findAssociatedForm(refreshCurrentPageItems()) : nullptr;
}

// Call it before writing into the form, because the XML is taken at the moment of the call and
// becomes the state that undo returns to. A selected form is not captured here: its former XML is
// already the inspector's selectionXml().
DataItemForm *SheetWidget::captureFormOfSelection()
{
    DataItemForm *form = formOfSelection();
    if (form && mInspector && form != editedDataItem())
        mInspector->setRelatedXml(form->getUID(), form->toString());
    return form;
}

void SheetWidget::onResponsiveDataChange()
{
    mScreenKey.setCurrentScreen();
    onLoadResponsiveDatas();
}

QScrollArea *SheetWidget::scrollArea() const
{
    return mScrollArea;
}

void SheetWidget::onModifyElement()
{
    pushPropertyChange(true, PropertyModifyCommand::Step::MergedWithSameComponent);
}

void SheetWidget::onModifyElementWithHTML()
{
    pushPropertyChange(false, PropertyModifyCommand::Step::MergedWithSameComponent);
}

void SheetWidget::onModifyElementWithHTMLInNewStep()
{
    pushPropertyChange(false, PropertyModifyCommand::Step::New);
}

void SheetWidget::onModifyForm()
{
    DataItemForm *form = formOfSelection();
    if (!form)
        return;
    // The selected form's history is kept in selectionXml(), not among the related XML, so its
    // change has to go through the property path.
    if (form == editedDataItem()) {
        onModifyElement();
        return;
    }
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene || !mInspector) {
        LOG_RECORD(LogRecord::Invariant) << "SheetWidget: a change of a form without scene or inspector";
        return;
    }
    const QString after = form->toString();
    QString before = mInspector->relatedXml(form->getUID());
    if (before.isEmpty()) {
        LOG_RECORD(LogRecord::Invariant) << "SheetWidget: a change of the form " << form->getUID()
                                         << " whose former state was not captured";
        // With equal XML on both sides this step has no earlier state to restore, but the capture
        // below gives the next change a proper start.
        before = after;
    }
    scene->undoStack()->push(new FormModifyCommand(scene, {form->getUID(), before, after}));
    // After a first change from A to B, the next one is recorded as B to C; without this line it
    // would be recorded as A to C.
    mInspector->setRelatedXml(form->getUID(), after);
}

// Goes straight to the undo wrapper instead of pushing a command. The inspector's selectionXml()
// is not touched either, so the next recorded change still starts from the last recorded state.
void SheetWidget::onRefreshElementWithHTML(InternalHtmlInjection injection)
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene || !mEditedData) {
        LOG_RECORD(LogRecord::Invariant) << "SheetWidget: a refresh without scene or edited data";
        return;
    }
    ComponentRefreshContext context;
    // The same value that onModifyElementWithHTML() passes: false has the markup regenerated, true
    // would keep it.
    context.refresh = false;
    context.injection = injection;
    scene->undoWrapper()->restoreElementData(mEditedData->getUID(), mEditedData->toString(), context);
}

void SheetWidget::onModifyWrappingText()
{
    TextWrappingSceneManager::instance()->refreshAll();
}

void SheetWidget::pushPropertyChange(bool refresh, PropertyModifyCommand::Step step)
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene || !mEditedData || !mInspector) {
        LOG_RECORD(LogRecord::Invariant) << "SheetWidget: a change without scene, edited data or inspector";
        return;
    }
    // The data already holds the new value, so the state before can only come from the inspector.
    // For edits A to B and then B to C, the second change reads B here, as left by the last line
    // of this method.
    const ElementXmlChange change{mEditedData->getUID(), mInspector->selectionXml(), mEditedData->toString()};
    ComponentRefreshContext context;
    context.refresh = refresh;
    scene->undoStack()->push(new PropertyModifyCommand(scene, change, context, step));
    // The next change starts from this one, whether the stack merges it or not.
    mInspector->setSelectionXml(change.xmlAfter);
}

Label *SheetWidget::addTitleLabel(const QString &text)
{
    auto *label = new Label(text, this);
    DrawUtils::setWidgetTextBold(label);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, 0, 0, 0);
    mContentLayout->addWidget(label);
    return label;
}

QLabel *SheetWidget::addSectionLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setContentsMargins(0, 10, 0, 8);
    mContentLayout->addWidget(label);
    return label;
}

void SheetWidget::addSpacing()
{
    mContentLayout->addSpacing(SPACING);
}

QGridLayout *SheetWidget::addGridLayout()
{
    auto *row = new QHBoxLayout;
    auto *grid = new QGridLayout;
    grid->setSpacing(SPACING);
    row->addLayout(grid);
    // The stretch takes the spare width, which keeps the grid at the left instead of spreading its
    // columns.
    row->addStretch();
    mContentLayout->addLayout(row);
    return grid;
}

void SheetWidget::showEvent(QShowEvent *event)
{
    fitComboBoxesToWidth();
    QWidget::showEvent(event);
}

void SheetWidget::fitComboBoxesToWidth()
{
    // The search is recursive, so combo boxes inside nested widgets are found too. It runs at each
    // show and therefore reaches those added since the last one; a minimum width that a sheet set
    // itself is left alone.
    for (QComboBox *combo : mScrollArea->widget()->findChildren<QComboBox *>()) {
        // A combo filled after it was first shown would keep the width of
        // its first entries.
        if (combo->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow)
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Its longest entry would otherwise make the tab wider than the
        // inspector, cutting every text at the right edge.
        if (combo->minimumWidth() == 0)
            combo->setMinimumWidth(COMBO_MIN_WIDTH);
    }
}

int SheetWidget::addGridRow(QGridLayout *grid, const QString &label, QWidget *widget, int columnSpan)
{
    // The first call for a grid returns 0, the second 1, and so on. Only rows added through this
    // method are counted, so a widget placed in the grid directly does not move the next row.
    const int row = mGridRows.value(grid, 0);
    auto *caption = new QLabel(label, this);
    caption->setWordWrap(true);
    grid->addWidget(caption, row, 0);
    grid->addWidget(widget, row, 1, 1, columnSpan, Qt::AlignLeft);
    mGridRows.insert(grid, row + 1);
    return row;
}

// Comes last because of the closing stretch: anything added to the content layout afterwards would
// land below the banner and that stretch.
void SheetWidget::finishLayout()
{
    mContentLayout->addSpacing(8);
    mDeprecatedBanner = new QLabel(tr("Deprecated element !"), this);
    mDeprecatedBanner->setWordWrap(true);
    mDeprecatedBanner->setAlignment(Qt::AlignCenter);
    mDeprecatedBanner->setMargin(8);
    DrawUtils::setBootstrapColor(mDeprecatedBanner, 2);
    mDeprecatedBanner->hide();
    mContentLayout->addWidget(mDeprecatedBanner);
    addSpacing();
    mContentLayout->addStretch();
}

void SheetWidget::setDeprecatedWarningVisible(bool visible)
{
    // The banner exists only in sheets that called finishLayout(); for the others this does
    // nothing.
    if (mDeprecatedBanner)
        mDeprecatedBanner->setVisible(visible);
}
