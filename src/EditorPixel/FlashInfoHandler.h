#pragma once

#include "Singleton.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class View;

// Shows one short notice at the top of the editor view for 2 seconds; a new
// notice replaces the one shown. The view is not owned.
class FlashInfoHandler : public QObject, public Singleton<FlashInfoHandler>
{
    Q_OBJECT
public:
    FlashInfoHandler();

    // Clears the notice shown and remembers the view.
    void setView(View *view);
    // Nothing is shown without a view or without a scene in it.
    void flash(const QString &text);
    // Removes every notice from the view's scene.
    void clear();

protected slots:
    void onFinishFlash();

private:
    QTimer mTimer;
    QPointer<View> mView;
};
