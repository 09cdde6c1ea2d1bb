#include "View.h"

#include "EditorPixel/Scene.h"

View::View(QWidget *parent) : QGraphicsView(parent)
{
    setFrameStyle(0);
    setScene(new Scene(this));
}

Scene *View::editorScene() const
{
    return qobject_cast<Scene *>(scene());
}
