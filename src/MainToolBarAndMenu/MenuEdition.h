#pragma once

#include <QMenu>

class DataItemText;
class QUndoStack;
class SceneEditorActionsHandler;

// The Edit menu of the menu bar, and the page's context menu: the page and
// site settings, undo and redo (menu bar only), the grouping, page-bottom,
// lock and isolation operations of the scene's actions handler, the
// clipboard, selection and duplication, the copy and apply of component
// properties, the alignment sub-menu and, for a lone classic text, its
// conversion into a smart text. Each entry is enabled or shown by the
// selection, the clipboard and the isolation state, refreshed on every
// selection change, scene load, clipboard change and isolation change; while
// no project is open, all of them but undo and redo are disabled.
//
// The menu bar's menu passes the scene's undo stack and shows the stack's
// undo and redo actions, the only pair in the window; the context menu
// passes none, and hides select all and unselect all.
class MenuEdition : public QMenu
{
    Q_OBJECT
public:
    MenuEdition(QWidget *parent, QUndoStack *undoStack, SceneEditorActionsHandler *actions, bool contextMenu);

    // Null without an undo stack.
    QAction *undoAction() const { return mUndoAction; }
    QAction *redoAction() const { return mRedoAction; }
    // Null unless the menu was built while one classic text was selected.
    QAction *convertTextAction() const { return mConvertTextAction; }

public slots:
    void onEditCurrentpageProperties();
    void onEditWebsiteGeneralProperties();
    void refreshEditionActions();
    // Adds a smart text holding the selected classic text's content, in
    // every language, as one undo step; the classic text stays.
    void convertTextToNewSmtFormat();
    void onCopyDatas();
    void onCutDatas();
    void onPasteDatas();
    void onDelete();

private:
    using HandlerSlot = void (SceneEditorActionsHandler::*)();
    QAction *addHandlerAction(const QString &text, HandlerSlot slot);
    QAction *addMenuAction(const QString &text, void (MenuEdition::*slot)());
    // The one selected classic text, or null.
    DataItemText *selectedClassicText() const;

    QUndoStack *mUndoStack;
    SceneEditorActionsHandler *mActions;
    bool mContextMenu;
    // Whether a project is open, up to date while the closing project is
    // still the current one.
    bool mProjectOpen = false;

    QAction *mPageSettingsAction = nullptr;
    QAction *mWebsiteSettingsAction = nullptr;
    QAction *mUndoAction = nullptr;
    QAction *mRedoAction = nullptr;
    QAction *mIsolateAction = nullptr;
    QAction *mCloseIsolationAction = nullptr;
    QAction *mAttachAction = nullptr;
    QAction *mDetachAction = nullptr;
    QAction *mAttachBottomAction = nullptr;
    QAction *mDetachBottomAction = nullptr;
    QAction *mLockAction = nullptr;
    QAction *mUnlockAction = nullptr;
    QAction *mDeleteAction = nullptr;
    QAction *mCutAction = nullptr;
    QAction *mCopyAction = nullptr;
    QAction *mPasteAction = nullptr;
    QAction *mDuplicateAction = nullptr;
    QAction *mSelectAllAction = nullptr;
    QAction *mUnselectAllAction = nullptr;
    QAction *mConvertTextAction = nullptr;
    QAction *mCopyPropertiesAction = nullptr;
    QAction *mApplyPropertiesAction = nullptr;
    QMenu *mAlignmentMenu = nullptr;
};
