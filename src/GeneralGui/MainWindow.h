#pragma once

#include <QMainWindow>

class QAction;

// The application's one top-level window: the main tool bar at the top, the
// menu bar and, as central widget, the editor window (EditorMainWindow), and
// the undo and redo actions of the editing scene. It owns them as Qt
// children. Built once by the start-up, which shows it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // The undo and redo actions of the editing scene's undo stack, with the
    // standard shortcuts, active anywhere in the window: those of the Edit
    // menu, the only pair (a second action with the same shortcut would
    // make both ambiguous). Null when the window has no editing view.
    QAction *undoAction() const { return mUndoAction; }
    QAction *redoAction() const { return mRedoAction; }

protected:
    // Saves the current page, the user settings (with the window's geometry)
    // and closes the project. A project that cannot be written keeps the
    // window open, unless the user chooses to close it without saving.
    void closeEvent(QCloseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void createMenuBar();

    QAction *mUndoAction = nullptr;
    QAction *mRedoAction = nullptr;
};
