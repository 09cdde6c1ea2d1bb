#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractScrollArea;

// Scrolls a view up or down every 100 ms while the cursor is within 40
// pixels of its top or bottom edge, faster the closer it is.
class AutoScrollDraggableItemViewMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int TICK_MS = 100;
    static constexpr int BORDER = 40;

    explicit AutoScrollDraggableItemViewMgr(QObject *parent = nullptr);

    // The view is not owned. The speed is kept but not used by the steps.
    void setView(QAbstractScrollArea *view, double speed);
    void start();
    void stop();
    void stopUnlessLeftHeld(Qt::MouseButtons buttons);
    bool isActive() const { return mTimer.isActive(); }
    // The scroll step for a cursor at y in a view of the height: negative
    // upwards, 0 away from the borders.
    static int scrollStep(int y, int height);

private slots:
    void onTick();

private:
    QTimer mTimer;
    QPointer<QAbstractScrollArea> mView;
    double mSpeed = 2.0;
};
