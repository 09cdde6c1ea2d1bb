/*
 * Drives the editing of a smart text from the inspector. Loading a selection fills the context, to
 * which the tool box and the previews hold a pointer, and reopens the box if the remembered
 * edition belongs to the selected text. The box reports back through signals: edits become
 * property modifications, while a change of language, screen or block refreshes the view. Closing
 * goes through closeToolbox, and aboutToClose then clears mToolbox. The raised flag, the item and
 * the block live in SmtEditState, outside the sheet.
 */
#include "SheetSmartTextMainWidget.h"

#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/SmtButtonTrVo.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SmartTextEditToolBox.h"
#include "SmtStyleMgr.h"
#include "SmtStylePreviewWidget.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

const int SheetSmartTextMainWidget::BLINK_DURATION = 600;

SheetSmartTextMainWidget::SheetSmartTextMainWidget(QWidget *parent)
    : SheetWidget(parent), mStyleMgr(new SmtStyleMgr(this)), mBlinkTimer(new QTimer(this))
{
    mContext.styleMgr = mStyleMgr;
    mBlinkTimer->setSingleShot(true);
    mBlinkTimer->setInterval(BLINK_DURATION);
    connect(mBlinkTimer, &QTimer::timeout, this,
            [this] { onRefreshElementWithHTML(InternalHtmlInjection()); });
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mEditButton = new Button(tr("Edit text"), this);
    mEditButton->setObjectName(QStringLiteral("bt_edit_text"));
    connect(mEditButton, &Button::clicked, this, &SheetSmartTextMainWidget::onClickEditText);
    row->addWidget(mEditButton);
    row->addStretch();
    contentLayout()->addLayout(row);
    contentLayout()->addSpacing(10);
    // The preview layout goes before the final stretch, so previews gather at the top however many
    // are added.
    mPreviewLayout = new QVBoxLayout;
    mPreviewLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addLayout(mPreviewLayout);
    contentLayout()->addStretch();
}

SheetSmartTextMainWidget::~SheetSmartTextMainWidget()
{
    if (mToolbox) {
        // mClosing tells onEditAboutToClose that the sheet is going away, not that the user ended
        // the edition, so the raised state survives until the selection is checked below.
        mClosing = true;
        mToolbox->closeToolbox();
        mClosing = false;
    }
    // The state stays raised only for a sheet rebuilt for the same text,
    // which reopens the box; the edition ends when the selection leaves it.
    if (!editedItemIsSelected())
        setEditStateRaised(false);
}

// Compares unique ids rather than pointers, since the remembered state outlives the sheet. An
// empty or multiple selection, an item without data, a lowered state or a missing scene gives
// false.
bool SheetSmartTextMainWidget::editedItemIsSelected()
{
    const SmtEditState &state = SmtEditState::sheetState();
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!state.isRaised() || !scene)
        return false;
    const QList<GraphicsItemEditor *> selected = scene->selectedEditableItems();
    return selected.size() == 1 && selected.first()->data() &&
           selected.first()->data()->getUID() == state.itemUid();
}

void SheetSmartTextMainWidget::setEditStateRaised(bool raised)
{
    SmtEditState::sheetState().setRaised(raised);
}

void SheetSmartTextMainWidget::followCurrentLangAndScreen()
{
    mContext.langCode = LanguageManager::instance()->currentLang();
    mContext.screenKey = ScreenRespManager::instance()->current().key();
}

void SheetSmartTextMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    if (selection.kind == SelectionChangeObject::KIND_DOUBLE_CLICK)
        onClickEditText();
    auto *text = dynamic_cast<DataItemSmartText *>(editedDataItem());
    Project *project = ProjectProxyGlobal::currentProject();
    if (project) {
        mContext.styleContainer = &project->projectData().smtStyles();
        mContext.webfontContainer = &project->projectData().smtWebfonts();
    }
    mContext.textContainer = text ? &text->textContainer() : nullptr;
    fillSmtContext(project, mContext, nullptr);
    followCurrentLangAndScreen();
    // A rebuilt sheet finds the state raised for its text and reopens the box. Otherwise, with no
    // box open, a state left by another item is lowered.
    if (editedItemIsSelected())
        showEditionToolbox();
    else if (!mToolbox)
        setEditStateRaised(false);
    updatePreview();
}

void SheetSmartTextMainWidget::aboutToBeRemoved()
{
    // The context points into the project and the text, neither owned by the sheet, so it is
    // emptied before removal.
    mContext.clear();
}

void SheetSmartTextMainWidget::showEditionToolbox()
{
    if (mToolbox)
        return;
    mToolbox = new SmartTextEditToolBox(this, &mContext);
    mNewEdition = true;
    // The managers outlast the boxes and each opening passes here again; without UniqueConnection
    // the slot would run once more for every earlier opening. The connections from mToolbox need
    // no such flag because the box is new.
    connect(LanguageManager::instance(), &LanguageManager::langChanged, this,
            &SheetSmartTextMainWidget::onChangeLang, Qt::UniqueConnection);
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenChanged, this,
            &SheetSmartTextMainWidget::onChangeScreen, Qt::UniqueConnection);
    connect(mToolbox, &SmartTextEditToolBox::globalStylesChanged, this,
            &SheetSmartTextMainWidget::onGlobalStylesChange);
    connect(mToolbox, &SmartTextEditToolBox::globalWebfontsChanged, this,
            &SheetSmartTextMainWidget::onGlobalWebfontsChange);
    connect(mToolbox, &SmartTextEditToolBox::aboutToClose, this,
            &SheetSmartTextMainWidget::onEditAboutToClose);
    connect(mToolbox, &SmartTextEditToolBox::modified, this, &SheetSmartTextMainWidget::onToolboxModified);
    // Slots run in connection order, so the previews are rebuilt after onGlobalStylesChange has
    // handled the same signal.
    connect(mToolbox, &SmartTextEditToolBox::globalStylesChanged, this,
            &SheetSmartTextMainWidget::updatePreview);
    connect(mToolbox, &SmartTextEditToolBox::globalWebfontsChanged, this,
            &SheetSmartTextMainWidget::updatePreview);
    connect(mToolbox, &SmartTextEditToolBox::localStylesChanged, this,
            &SheetSmartTextMainWidget::updatePreview);
    connect(mToolbox, &SmartTextEditToolBox::blockSelectionChanged, this,
            &SheetSmartTextMainWidget::onChangeTextBlock);
    connect(mToolbox, &SmartTextEditToolBox::verticalAlignChanged, this,
            &SheetSmartTextMainWidget::onVerticalAlignChange);
    // The box itself is the receiver, so this connection vanishes with it.
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::importantDialogAboutToRaise,
            mToolbox, &SmartTextEditToolBox::closeToolbox);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &SheetSmartTextMainWidget::onCloseTextToolbaxWhenProjectAboutToClose, Qt::UniqueConnection);
    SmtEditState &state = SmtEditState::sheetState();
    if (PageItem *item = selectedPageItem()) {
        const QString uid = item->data() ? item->data()->getUID() : QString();
        // A different text starts at its first block. For the same text the stored block stays: if
        // index 2 was selected when the sheet was rebuilt, the new box returns to index 2.
        if (uid != state.itemUid()) {
            state.setBlockIndex(0);
            state.setItemUid(uid);
        }
    }
    mToolbox->setCurrentBlock(state.blockIndex());
    // Once the window system has shown the box, too.
    QTimer::singleShot(0, this, &SheetSmartTextMainWidget::focusEditionToolbox);
    focusEditionToolbox();
}

void SheetSmartTextMainWidget::onClickEditText()
{
    // Closing needs both an open box and the raised state. A new sheet that has just the
    // remembered state has no box yet and therefore opens one.
    if (mToolbox && SmtEditState::sheetState().isRaised()) {
        mToolbox->closeToolbox();
        setEditStateRaised(false);
    } else {
        showEditionToolbox();
        setEditStateRaised(true);
    }
}

void SheetSmartTextMainWidget::onChangeTextBlock()
{
    if (!mToolbox)
        return;
    SmtEditState::sheetState().setBlockIndex(mToolbox->currentBlockIndex());
    InternalHtmlInjection blinking;
    blinking.kind = mToolbox->currentBlockIndex();
    onRefreshElementWithHTML(blinking);
    // Starting a running timer restarts it: blocks chosen at 0 and 400 ms lead to a single plain
    // refresh at 1000 ms, 600 ms after the last choice.
    mBlinkTimer->start();
}

void SheetSmartTextMainWidget::onChangeLang()
{
    // The language signal stays connected after a box closes, so the slot must do nothing without
    // one.
    if (!mToolbox)
        return;
    followCurrentLangAndScreen();
    mToolbox->changeLang(mContext.langCode);
    onRefreshElementWithHTML(InternalHtmlInjection());
}

void SheetSmartTextMainWidget::onChangeScreen()
{
    if (!mToolbox)
        return;
    // The context is updated first because the box is given the new key from it.
    followCurrentLangAndScreen();
    mToolbox->changeScreen(mContext.screenKey);
    onRefreshElementWithHTML(InternalHtmlInjection());
}

void SheetSmartTextMainWidget::onGlobalStylesChange()
{
    announceProjectTextStylesChanged();
    onModifyElementWithHTML();
}

void SheetSmartTextMainWidget::onGlobalWebfontsChange()
{
    onGlobalStylesChange();
}

void SheetSmartTextMainWidget::onVerticalAlignChange()
{
    if (TextWrappingSceneManager *wrapping = TextWrappingSceneManager::instance())
        wrapping->refreshAll();
    onRefreshElementWithHTML(InternalHtmlInjection());
}

void SheetSmartTextMainWidget::onEditAboutToClose()
{
    // The closing box deletes itself; it no longer counts as open.
    mToolbox.clear();
    if (!mClosing)
        setEditStateRaised(false);
}

void SheetSmartTextMainWidget::onCloseTextToolbaxWhenProjectAboutToClose()
{
    if (mToolbox)
        mToolbox->closeToolbox();
}

void SheetSmartTextMainWidget::focusEditionToolbox()
{
    // What the user types goes to the text, never to the page behind it.
    if (mToolbox)
        mToolbox->focusCurrentBlock();
}

void SheetSmartTextMainWidget::onToolboxModified()
{
    // The changes of one opening of the box are one undo step, apart from
    // those of the opening before.
    if (mNewEdition) {
        // Three changes, a close, a reopening and one more change thus give two undo steps:
        // showEditionToolbox sets the flag again for the second box.
        mNewEdition = false;
        onModifyElementWithHTMLInNewStep();
    } else {
        onModifyElementWithHTML();
    }
}

void SheetSmartTextMainWidget::updatePreview()
{
    if (!mPreviewLayout)
        return;
    // Deleting a widget also takes its item out of the layout, so the loop after this one finds
    // the spacings, which takeAt hands over to the caller to delete. Direct children are enough
    // because the previews are created with this sheet as parent.
    for (SmtStylePreviewWidget *preview :
         findChildren<SmtStylePreviewWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete preview;
    while (QLayoutItem *item = mPreviewLayout->takeAt(0))
        delete item;
    auto *text = dynamic_cast<DataItemSmartText *>(editedDataItem());
    if (!text)
        return;
    for (const SmtStylePreviewOptions &options : text->textContainer().previewInfos(mContext)) {
        auto *preview = new SmtStylePreviewWidget(this, &mContext);
        mPreviewLayout->addWidget(preview);
        mPreviewLayout->addSpacing(10);
        // Each style takes 90 pixels, 80 for the preview and 10 for the gap, so three styles need
        // 270.
        preview->setFixedHeight(80);
        if (!options.computedStyle.isSharedStyle())
            preview->setTitle(QStringLiteral("[ %1 ]").arg(tr("Text style")));
        preview->setFramed(true);
        preview->setTitleColor(EditorUiStyle::color(21));
        preview->setBackgroundColor(Qt::transparent);
        preview->setFrameColor(EditorUiStyle::color(22));
        preview->setOptions(options);
    }
}
