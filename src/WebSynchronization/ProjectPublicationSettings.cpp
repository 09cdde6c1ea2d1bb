/*
 * Passes the settings to the serialization context, each under its own fixed key, after the base
 * class's sync.
 */
#include "ProjectPublicationSettings.h"

#include "SContext.h"

void ProjectPublicationSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_publication"), mTypePublication);
    c.sync(QStringLiteral("local_settings"), mLocalSettings);
    c.sync(QStringLiteral("server_settings"), mServerSettings);
    c.sync(QStringLiteral("options"), mOptions);
}
