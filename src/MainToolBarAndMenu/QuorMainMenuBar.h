#pragma once

#include <QMenuBar>

class MainWindow;
class MenuEdition;
class MenuFile;
class QMenu;
class QUndoStack;
class SceneEditorActionsHandler;

// The main window's menu bar: File, Edit, Tools, Display and Help. The File
// menu works on the window, the Edit menu on the scene's undo stack and
// actions handler. Built once with the window; the menus are its
// Qt children.
class QuorMainMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    QuorMainMenuBar(MainWindow *window, QUndoStack *undoStack, SceneEditorActionsHandler *actions);

    MenuFile *menuFile() const { return mMenuFile; }
    // Null when the window has no editing scene.
    MenuEdition *menuEdition() const { return mMenuEdition; }
    QMenu *menuTools() const { return mMenuTools; }
    QMenu *menuDisplay() const { return mMenuDisplay; }
    QMenu *menuHelp() const { return mMenuHelp; }

public slots:
    void preferences();
    void about();
    void openMessageManagerDialog();
    void openAutoTranslatorDialog();
    void openDocumentation();
    void openContactForm();
    void zoomIn();
    void zoomOut();

private:
    MenuFile *mMenuFile = nullptr;
    MenuEdition *mMenuEdition = nullptr;
    QMenu *mMenuTools = nullptr;
    QMenu *mMenuDisplay = nullptr;
    QMenu *mMenuHelp = nullptr;
};
