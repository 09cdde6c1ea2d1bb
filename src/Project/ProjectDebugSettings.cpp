/*
 * Supplies the two translated debug-mode texts, which need no settings object, and exchanges the
 * debug switch with the project document under the key "enabled".
 */
#include "ProjectDebugSettings.h"

#include "SContext.h"

#include <QCoreApplication>

QString ProjectDebugSettings::activeMessage()
{
    return QCoreApplication::translate("ProjectDebugSettings", "Debug mode is activated");
}

QString ProjectDebugSettings::bigActiveMessage()
{
    return QCoreApplication::translate("ProjectDebugSettings", "BIG message : Debug mode is activated");
}

void ProjectDebugSettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("enabled"), mEnabled);
}
