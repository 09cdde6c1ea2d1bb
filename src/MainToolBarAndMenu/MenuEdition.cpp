/*
 * Builds the entries of an edition menu once, then only changes their text, visibility and enabled
 * state. A triggered entry either goes straight to the scene's actions handler or passes through a
 * slot of the menu that has something to check or open first. Selection, scene, clipboard and
 * isolation signals all lead to one refresh, which recomputes the entries from the current state.
 * A project's opening or closing sets a flag before that same refresh. The conversion of a classic
 * text builds a smart text apart from the scene, then inserts it as pasted data.
 */
#include "MenuEdition.h"

#include "ColorCtrlFrame.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/ChangeDispositionComponentHandler.h"
#include "EditorPixel/ComponentStyleHelper.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/View.h"
#include "LocalisationTools.h"
#include "MainToolBarAndMenu/TitleCurrentPageWidget.h"
#include "MainWindowMenuUtils.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QUndoStack>

namespace {

// A QList of derived pointers does not convert to a QList of base pointers, so the list is rebuilt
// item by item, in the same order, for the ComponentStyleHelper calls.
QList<QGraphicsItem *> asGraphicsItems(const QList<GraphicsItemEditor *> &items)
{
    QList<QGraphicsItem *> result;
    for (GraphicsItemEditor *item : items)
        result.append(item);
    return result;
}

// The classic text's HTML as the one paragraph of a smart text: headings,
// paragraphs and spans give way to spaces, line breaks to <br />; its links
// refer to their data in links by index, as the smart text writes them.
QString classicHtmlAsOneParagraph(QString html, QList<QByteArray> &links)
{
    extractEncodedLinksAsDataLinks(html, links);
    for (const char *tag : {"p", "h1", "h2", "h3", "h4", "h5", "h6"}) {
        const QString name = QLatin1String(tag);
        // A space takes the place of each tag so that words on both sides stay apart:
        // "<p>One</p><p>Two</p>" becomes " One  Two " and ends as "<p>One Two</p>".
        html.replace(QRegularExpression(QStringLiteral("<%1[^>]*>").arg(name)), QStringLiteral(" "));
        html.replace(QStringLiteral("</%1>").arg(name), QStringLiteral(" "), Qt::CaseSensitive);
    }
    static const QRegularExpression spanStart(QStringLiteral("<span[^>]*>"));
    static const QRegularExpression spanEnd(QStringLiteral("</span[^>]*>"));
    html.replace(spanStart, QStringLiteral(" "));
    html.replace(spanEnd, QStringLiteral(" "));
    // Must come before simplified(), which would turn a newline into a plain space. "<p>One</p>",
    // a newline and "<p>Two</p>" thus give "<p>One <br /> Two</p>".
    html.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    return QStringLiteral("<p>") + html.simplified() + QStringLiteral("</p>");
}

} // namespace

// The refresh uses the action pointers without testing them, so the entries it touches are created
// before followOpenProject, at the end, triggers the first refresh. Only the undo, redo and
// conversion actions may stay null.
MenuEdition::MenuEdition(QWidget *parent, QUndoStack *undoStack, SceneEditorActionsHandler *actions,
                         bool contextMenu)
    : QMenu(parent), mUndoStack(undoStack), mActions(actions), mContextMenu(contextMenu)
{
    setTitle(MainWindowMenuUtils::menuTitle(MainWindowMenuUtils::MENU_LABEL_EDITION));
    using H = SceneEditorActionsHandler;
    Scene *scene = actions->scene();
    connect(scene, &QGraphicsScene::selectionChanged, this, &MenuEdition::refreshEditionActions);
    connect(scene, &Scene::loaded, this, &MenuEdition::refreshEditionActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MenuEdition::refreshEditionActions);
    // The isolation entries follow the isolation state, which changes
    // without a selection change.
    connect(ManagerFilterVisibility::instance(), &ManagerFilterVisibility::isolationGroupStateChanged, this,
            &MenuEdition::refreshEditionActions);

    // Created without a text: refreshEditionActions sets the title each time it runs.
    mPageSettingsAction = addMenuAction(QString(), &MenuEdition::onEditCurrentpageProperties);
    mWebsiteSettingsAction =
        addMenuAction(SettingsProjectDialog::dialogTitle(), &MenuEdition::onEditWebsiteGeneralProperties);
    addSeparator();
    // The stack itself keeps the text and enabled state of these two actions up to date, which is
    // why the refresh leaves them alone.
    if (mUndoStack) {
        mUndoAction = mUndoStack->createUndoAction(this, QString());
        mUndoAction->setShortcuts(QKeySequence::Undo);
        addAction(mUndoAction);
        mRedoAction = mUndoStack->createRedoAction(this, QString());
        mRedoAction->setShortcuts(QKeySequence::Redo);
        addAction(mRedoAction);
        addSeparator();
    }
    mIsolateAction = addHandlerAction(tr("Isolate selected elements"), &H::isolateSelectedElements);
    mCloseIsolationAction = addHandlerAction(tr("Close isolation"), &H::closeIsolation);
    mAttachAction = addHandlerAction(tr("Attach selected elements"), &H::attachSelectedElements);
    mDetachAction = addHandlerAction(tr("Detach selected elements"), &H::detachSelectedElements);
    mAttachBottomAction = addHandlerAction(tr("Attach selected elements to page bottom"),
                                           &H::attachToPageBottomSelectedElements);
    mDetachBottomAction = addHandlerAction(tr("Detach selected elements from page bottom"),
                                           &H::detachFromPageBottomSelectedElements);
    mLockAction = addHandlerAction(tr("Lock element"), &H::lockElements);
    mUnlockAction = addHandlerAction(tr("Unlock element"), &H::unlockElements);
    addSeparator();
    mDeleteAction = addMenuAction(LocalisationTools::trQtMessages(9), &MenuEdition::onDelete);
    mDeleteAction->setShortcuts(QKeySequence::Delete);
    addSeparator();
    mCutAction = addMenuAction(LocalisationTools::trQtMessages(10), &MenuEdition::onCutDatas);
    mCutAction->setShortcuts(QKeySequence::Cut);
    mCopyAction = addMenuAction(LocalisationTools::trQtMessages(11), &MenuEdition::onCopyDatas);
    mCopyAction->setShortcuts(QKeySequence::Copy);
    mPasteAction = addMenuAction(LocalisationTools::trQtMessages(12), &MenuEdition::onPasteDatas);
    mPasteAction->setShortcuts(QKeySequence::Paste);
    mDuplicateAction = addHandlerAction(LocalisationTools::trQtMessages(26), &H::duplicateSelectedElements);
    mDuplicateAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_D));
    mSelectAllAction = addHandlerAction(LocalisationTools::trQtMessages(13), &H::selectAllElements);
    mSelectAllAction->setShortcuts(QKeySequence::SelectAll);
    mUnselectAllAction = addHandlerAction(LocalisationTools::trQtMessages(27), &H::unselectAllElements);
    mUnselectAllAction->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_A));
    mSelectAllAction->setVisible(!mContextMenu);
    mUnselectAllAction->setVisible(!mContextMenu);
    // Tested once, during construction: a later selection change neither adds nor removes this
    // entry, and the slot looks the selection up again when it is triggered.
    if (selectedClassicText()) {
        addSeparator();
        mConvertTextAction =
            addMenuAction(tr("Convert text zone to smt format"), &MenuEdition::convertTextToNewSmtFormat);
    }
    addSeparator();
    mCopyPropertiesAction =
        addHandlerAction(ComponentStyleHelper::copyActionText(), &H::copyPropertiesOfSelectedComponent);
    mCopyPropertiesAction->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_C));
    mApplyPropertiesAction =
        addHandlerAction(ComponentStyleHelper::applyActionText(), &H::applyPropertiesInSelectedComponent);
    mApplyPropertiesAction->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_V));
    mAlignmentMenu = actions->dispositionHandler()->addMenu(this);
    // Refreshes the entries now, then each time a project opens or closes.
    ProjectProxyGlobal::followOpenProject(this, [this](bool open) {
        // The flag is stored before the refresh, which reads it to choose between the closed and
        // the open state.
        mProjectOpen = open;
        refreshEditionActions();
    });
}

// Connects the entry directly to the handler, with no step in the menu; for operations that need
// no check here.
QAction *MenuEdition::addHandlerAction(const QString &text, HandlerSlot slot)
{
    QAction *action = addAction(text);
    connect(action, &QAction::triggered, mActions, slot);
    return action;
}

// Same as addHandlerAction, but the receiver is the menu, for entries that open a dialog or must
// test something before they call the handler.
QAction *MenuEdition::addMenuAction(const QString &text, void (MenuEdition::*slot)())
{
    QAction *action = addAction(text);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Gives null for an empty selection, for several items, and for a single item whose data is of
// another type; callers need only the null test.
DataItemText *MenuEdition::selectedClassicText() const
{
    const QList<GraphicsItemEditor *> selection = mActions->scene()->selectedEditorItems();
    if (selection.size() != 1)
        return nullptr;
    return dynamic_cast<DataItemText *>(selection.first()->data());
}

void MenuEdition::onEditCurrentpageProperties()
{
    ManagerCurrentPage::instance()->openPageSettings(GuiObjectHandler::instance()->view());
}

void MenuEdition::onEditWebsiteGeneralProperties()
{
    SettingsProjectDialog::execOnSheet(GuiObjectHandler::instance()->view(), QString());
}

// Works in two passes: the loop gives the entries a common state from the project flag, then, with
// a project open, the lines below narrow it by page, selection, clipboard and isolation. An entry
// not named below, such as the website settings, keeps the state of the loop.
void MenuEdition::refreshEditionActions()
{
    // Without a project every entry acts on nothing; undo and redo follow
    // their stack, which the closing project emptied.
    for (QAction *entry : actions()) {
        // In a menu built without an undo stack both pointers are null and match no entry, so the
        // test excludes nothing.
        if (entry != mUndoAction && entry != mRedoAction)
            entry->setEnabled(mProjectOpen);
    }
    mPageSettingsAction->setText(TitleCurrentPageWidget::pageSettingsTitle());
    // Returns before the scene's selection and the current page are consulted; disabled entries
    // are enough for the rest, while these four are hidden as well.
    if (!mProjectOpen) {
        for (QAction *entry :
             {mIsolateAction, mCloseIsolationAction, mCopyPropertiesAction, mApplyPropertiesAction})
            entry->setVisible(false);
        return;
    }
    using H = SceneEditorActionsHandler;
    Scene *scene = mActions->scene();
    const QList<GraphicsItemEditor *> selection = scene->selectedEditorItems();
    // Narrows the loop's result: a project can be open with no current page, and then there are no
    // page settings to edit.
    mPageSettingsAction->setEnabled(ManagerCurrentPage::instance()->currentPage() != nullptr);

    const bool isolation = ManagerFilterVisibility::instance()->isIsolationActive();
    // At most one of the two isolation entries shows. During isolation it is the closing one,
    // whatever is selected; otherwise it is the isolating one, and only when page items are
    // selected.
    mIsolateAction->setVisible(!isolation && !scene->selectedPageItems().isEmpty());
    mCloseIsolationAction->setVisible(isolation);
    mAttachAction->setEnabled(!H::attachableItems(selection).isEmpty());
    mDetachAction->setEnabled(!H::detachableItems(selection).isEmpty());
    mAttachBottomAction->setEnabled(!H::bottomAnchorableItems(selection).isEmpty());
    mDetachBottomAction->setEnabled(!H::bottomDetachableItems(selection).isEmpty());
    mLockAction->setEnabled(!H::lockableItems(selection).isEmpty());
    mUnlockAction->setEnabled(!H::unlockableItems(selection).isEmpty());

    // One test serves four entries: cut, copy and duplicate are offered exactly when something in
    // the selection can be deleted.
    const bool deletable = !H::deletableItems(selection).isEmpty();
    mDeleteAction->setEnabled(deletable);
    mCutAction->setEnabled(deletable);
    mCopyAction->setEnabled(deletable);
    mDuplicateAction->setEnabled(deletable);
    mPasteAction->setEnabled(H::canPaste());
    mSelectAllAction->setEnabled(H::canSelectAll(scene));
    mUnselectAllAction->setEnabled(H::canUnselectAll(scene));

    const QList<QGraphicsItem *> items = asGraphicsItems(selection);
    ComponentStyleHelper::refreshCopyAction(mCopyPropertiesAction, items);
    ComponentStyleHelper::refreshApplyAction(mApplyPropertiesAction, items);

    // Disabled with one editable item, enabled from two on. The count comes from the editable
    // items, not from the selection list used above.
    mAlignmentMenu->menuAction()->setEnabled(scene->selectedEditableItems().size() > 1);
}

// The colour control is asked first, with a number for the operation: 0 copy, 1 cut, 2 paste, 3
// delete. When it returns true the scene is left untouched, so one shortcut does not act in both
// places.
void MenuEdition::onCopyDatas()
{
    if (!ColorCtrlFrame::hackFixShortcutEditHexa(0))
        mActions->copySelectedElements();
}

void MenuEdition::onCutDatas()
{
    if (!ColorCtrlFrame::hackFixShortcutEditHexa(1))
        mActions->cutSelectedElements();
}

void MenuEdition::onPasteDatas()
{
    if (!ColorCtrlFrame::hackFixShortcutEditHexa(2))
        mActions->pasteElements();
}

void MenuEdition::onDelete()
{
    if (!ColorCtrlFrame::hackFixShortcutEditHexa(3))
        mActions->deleteSelectedElements();
}

// Copies the classic text into a new smart text, reduces that to one block, then fills the block
// language by language. The result reaches the scene only as serialized data, in paste mode. Does
// nothing without a project or a lone classic text, which may have changed since the menu was
// built.
void MenuEdition::convertTextToNewSmtFormat()
{
    DataItemText *classic = selectedClassicText();
    Project *project = ProjectProxyGlobal::currentProject();
    if (!classic || !project)
        return;
    auto *smart = new DataItemSmartText;
    DragContainerObject container;
    container.append(smart);
    // Comes before the block and its texts are written, so that they are set on top of the copied
    // state.
    smart->slowCopy(*classic);
    SmtTextContainerData &text = smart->textContainer();
    // The code below fills block 0 alone, so the container is brought to exactly one block first.
    text.forceOneBlock();
    SmtTextBlockData &block = text.block(0);
    const SmtStyleText style = project->projectData().smtStyles().defaultStyle();

    for (const QString &lang : classic->languages()) {
        // A language without data of its own is skipped, and nothing is written to the block for
        // it.
        const DataMultiLingualText *data = classic->multilingualText(LangKey(lang, false));
        if (!data)
            continue;
        // A new list for each language: the links in the HTML are indexes into the list passed
        // with it, so a shared list would shift the indexes of later languages.
        QList<QByteArray> links;
        block.getForceLangDatas(lang).setHtml(classicHtmlAsOneParagraph(data->html(), links), links);
    }
    block.styleWrapper().setLocalStyle(style);

    // The scene gets UTF-8 bytes made from a clone, not a pointer, so it shares no object with the
    // two local containers.
    DragContainerObject clone;
    clone.append(smart->slowClone());
    InsertionContext context(InsertionMode::Paste, project, mActions->scene());
    mActions->scene()->addItemsFromData(clone.toString(QString()).toUtf8(), context);
}
