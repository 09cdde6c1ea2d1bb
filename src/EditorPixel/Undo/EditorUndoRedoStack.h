#pragma once

#include <QUndoStack>

// The scene's undo stack. Every change of its position (push, undo, redo,
// merge, macro end, clear) is reported as a modification of the page; the
// clean state is never used.
class EditorUndoRedoStack : public QUndoStack
{
    Q_OBJECT
public:
    explicit EditorUndoRedoStack(QObject *parent = nullptr);

signals:
    void modified();

public slots:
    void onIndexChange();
};
