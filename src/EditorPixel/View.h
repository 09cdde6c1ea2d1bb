#pragma once

#include <QGraphicsView>

class Scene;

// The view of the central editor area: it creates the editing scene and
// shows it.
class View : public QGraphicsView
{
    Q_OBJECT
public:
    explicit View(QWidget *parent);

    // The shown scene as the editing scene, or null.
    Scene *editorScene() const;
};
