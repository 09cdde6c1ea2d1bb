#include "FontAwesomeResources.h"

#include <QtGlobal>

// Outside any namespace, as the registration macro requires.
static bool initFontAwesomeResources()
{
    Q_INIT_RESOURCE(font_awesome_catalogue);
    return true;
}

void registerFontAwesomeResources()
{
    static const bool registered = initFontAwesomeResources();
    Q_UNUSED(registered)
}
