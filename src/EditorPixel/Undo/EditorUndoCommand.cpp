/*
 * Turns undo and redo into one apply call with the argument chosen at construction, and gives
 * subclasses shared steps for selection, repainting and text wrapping.
 */
#include "EditorUndoCommand.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "EditorPixel/Scene.h"

EditorUndoCommand::EditorUndoCommand(Scene *scene, int redoArgument, int undoArgument)
    : mScene(scene)
    , mWrapper(scene ? scene->undoWrapper() : nullptr)
    , mRedoArgument(redoArgument)
    , mUndoArgument(undoArgument)
{}

void EditorUndoCommand::undo()
{
    apply(mUndoArgument);
}

void EditorUndoCommand::redo()
{
    apply(mRedoArgument);
    // Cleared only after apply, so that apply still sees isFirstRedo() as true during the first
    // redo.
    mFirstRedo = false;
}

void EditorUndoCommand::reselect(const QStringList &uids) const
{
    mScene->selectItemsWithIds(uids, false);
}

void EditorUndoCommand::updateScene() const
{
    mScene->update();
}

void EditorUndoCommand::refreshTextWrapping() const
{
    if (TextWrappingSceneManager *manager = TextWrappingSceneManager::instance())
        manager->refreshAll();
}
