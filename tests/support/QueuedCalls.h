#pragma once

#include "TestDeadlines.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

namespace QueuedCallsDetail {

// Notes that the event posted to it was delivered.
class Marker : public QObject
{
public:
    bool reached = false;

protected:
    void customEvent(QEvent *) override { reached = true; }
};

} // namespace QueuedCallsDetail

// Returns once what was queued on this thread before it (queued signals and
// slots, 0 ms single shots, pending repaints) has been delivered, and, for
// each further generation, what that queued in turn. For checking that
// deferred work, once done, changed nothing, where no visible state tells
// that it is done. False when the deadline, generous for a loaded machine,
// passes first.
inline bool waitPastQueuedCalls(int generations = 1)
{
    for (int generation = 0; generation < generations; ++generation) {
        QueuedCallsDetail::Marker marker;
        // At the lowest priority, it comes after everything posted before it.
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!QTest::qWaitFor([&marker] { return marker.reached; }, TEST_WAIT_MS))
            return false;
    }
    return true;
}
