/*
 * Registers the compiled-in pictures at most once per run, then renders the check mark from them
 * on request.
 */
#include "WidgetsResources.h"

#include <QIcon>
#include <QPixmap>

void ensureWidgetsResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(platform_widgets);
        return true;
    }();
    Q_UNUSED(registered)
}

QPixmap checkIconPixmap(int side)
{
    ensureWidgetsResources();
    return QIcon(QStringLiteral(":/platform_widgets/icons/check.svg")).pixmap(side, side);
}
