#include "WidgetsResources.h"

#include <QtGlobal>

void ensureWidgetsResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(platform_widgets);
        return true;
    }();
    Q_UNUSED(registered)
}
