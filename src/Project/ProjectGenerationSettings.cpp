/*
 * Exchanges the double-density flag with the project document under a single key.
 */
#include "ProjectGenerationSettings.h"

#include "SContext.h"

void ProjectGenerationSettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("HightDensityForImages"), mHightDensityForImages);
}
