/*
 * Forwards the stack's indexChanged signal as modified, dropping the index.
 */
#include "EditorUndoRedoStack.h"

EditorUndoRedoStack::EditorUndoRedoStack(QObject *parent) : QUndoStack(parent)
{
    connect(this, &QUndoStack::indexChanged, this, &EditorUndoRedoStack::onIndexChange);
}

void EditorUndoRedoStack::onIndexChange()
{
    emit modified();
}
