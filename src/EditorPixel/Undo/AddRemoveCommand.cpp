/*
 * Adds or removes an element through the scene's wrapper, working from the uid and the XML taken
 * in the constructor, so the element pointer itself is not kept.
 */
#include "AddRemoveCommand.h"

#include "DatasMultiPart/DataSerializableItem.h"
#include "DragDrop/DragContainerObject.h"
#include "SceneUndoWrapper.h"

AddRemoveCommand::AddRemoveCommand(Scene *scene, int redoArgument, int undoArgument,
                                   DataSerializableItem *element)
    : EditorUndoCommand(scene, redoArgument, undoArgument), mUid(element->getUID())
{
    // A nonzero redo argument means that redo removes: (1, 0) is labelled REMOVE, (0, 1) ADD.
    setText(redoArgument != 0 ? EditorUndoCommand::tr("REMOVE") : EditorUndoCommand::tr("ADD"));
    DragContainerObject container;
    container.append(element->slowClone());
    mXml = container.toString().toUtf8();
}

AddRemoveCommand::~AddRemoveCommand() = default;

void AddRemoveCommand::apply(int argument)
{
    if (argument != 0)
        wrapper()->removeElement(mUid);
    else
        wrapper()->addElement(mXml);
    reselect({mUid});
    updateScene();
    refreshTextWrapping();
}
