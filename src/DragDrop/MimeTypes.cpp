/*
 * Builds the component and page formats from one shared prefix; draggable items use a separate
 * fixed name.
 */
#include "MimeTypes.h"

namespace {
const char MIME_PREFIX[] = "quor_2.0";
}

QString MimeTypes::items()
{
    return QLatin1String(MIME_PREFIX) + QLatin1String("/items");
}

QString MimeTypes::pages()
{
    return QLatin1String(MIME_PREFIX) + QLatin1String("/pages");
}

QString MimeTypes::draggableItems()
{
    return QStringLiteral("zq5");
}
