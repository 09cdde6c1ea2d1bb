#pragma once

#include "EditorUndoCommand.h"

#include <QByteArray>

class DataSerializableItem;

// Adds or removes one element: a component, or the data of an anchor, a
// frame or a guide. Keeps a serialized copy of the element taken when the
// command is built, so that an add re-creates it with the same uid and
// geometry. Built with (0, 1) to add and (1, 0) to remove.
class AddRemoveCommand : public EditorUndoCommand
{
public:
    AddRemoveCommand(Scene *scene, int redoArgument, int undoArgument, DataSerializableItem *element);
    ~AddRemoveCommand() override;

    QByteArray xml() const { return mXml; }
    QString uid() const { return mUid; }

protected:
    // Removes when the argument is not 0, adds otherwise.
    void apply(int argument) override;

private:
    QByteArray mXml;
    QString mUid;
};
