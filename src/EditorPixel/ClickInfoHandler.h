#pragma once

#include <QList>
#include <QObject>

class GraphicsItemEditor;
class QGraphicsSceneMouseEvent;
class Scene;

// Tells the user, on a double click, that the object clicked lives on a
// template layer rather than on the page shown. Held by the scene.
class ClickInfoHandler : public QObject
{
    Q_OBJECT
public:
    // True when a notice was shown.
    bool notifyTemplateClick(Scene *scene, QGraphicsSceneMouseEvent *event);
    // The editor items under the event, topmost first, down to the first one
    // of the page shown (excluded).
    static QList<GraphicsItemEditor *> itemsAboveCurrentPage(Scene *scene, QGraphicsSceneMouseEvent *event);
};
