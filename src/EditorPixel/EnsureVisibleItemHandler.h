#pragma once

#include <QObject>
#include <QTimer>

class Scene;

// Scrolls the view towards the mouse while the grabbed item is dragged.
// Created idle with its scene (its parent); nothing starts it.
class EnsureVisibleItemHandler : public QObject
{
    Q_OBJECT
public:
    explicit EnsureVisibleItemHandler(Scene *scene);

private slots:
    void onTimeout();

private:
    Scene *mScene;
    QTimer mTimer;
};
