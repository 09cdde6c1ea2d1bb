/*
 * Stores the filter's option bits as one integer, after the base's data.
 */
#include "FilterDisplaySettings.h"

#include "SContext.h"

void FilterDisplaySettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("options"), mOptions);
}
