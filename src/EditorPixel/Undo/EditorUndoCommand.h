#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QUndoCommand>

class Scene;
class SceneUndoWrapper;

// Base of every command on the scene's undo stack. A command keeps element
// uids and plain values, never pointers to items or components: each
// application finds the items again through the scene's wrapper. redo
// applies the redo argument, undo the undo argument (0 the after state and
// 1 the before state for every command but adds and removals).
class EditorUndoCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(EditorUndoCommand)
public:
    EditorUndoCommand(Scene *scene, int redoArgument, int undoArgument);

    void undo() final;
    void redo() final;
    int id() const final { return mId; }
    // True until the first redo has finished: the change it describes is
    // then, for most commands, already on the screen.
    bool isFirstRedo() const { return mFirstRedo; }

protected:
    virtual void apply(int argument) = 0;
    void setId(int id) { mId = id; }
    Scene *scene() const { return mScene; }
    SceneUndoWrapper *wrapper() const { return mWrapper; }

    // Selects exactly the items of the uids, without scrolling.
    void reselect(const QStringList &uids) const;
    // Repaints the whole scene.
    void updateScene() const;
    void refreshTextWrapping() const;

private:
    Scene *mScene;
    SceneUndoWrapper *mWrapper;
    int mId = -1;
    int mRedoArgument;
    int mUndoArgument;
    bool mFirstRedo = true;
};
