/*
 * Compares key events with Qt's standard shortcuts; null matches nothing.
 */
#include "EventUtils.h"

#include <QKeyEvent>

namespace EventUtils {

bool match_KeyDelete(const QKeyEvent *event)
{
    return event && event->matches(QKeySequence::Delete);
}

} // namespace EventUtils
