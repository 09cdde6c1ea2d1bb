#include "ProjectDebugSettings.h"

#include "SContext.h"

void ProjectDebugSettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("enabled"), mEnabled);
}
