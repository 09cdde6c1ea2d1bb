/*
 * Keeps one entry per plug-in key and, after a read, gives each entry its map key so that it can
 * move an old service key into the password store.
 */
#include "TrApiAppSettings.h"

#include "SContext.h"

TrApiAppSettingsEntry *TrApiAppSettings::getDatasPlugin(const QString &pluginKey, bool create)
{
    auto it = mPlugins.find(pluginKey);
    if (it == mPlugins.end()) {
        if (!create)
            return nullptr;
        // The new entry stays in the map, so it is found from now on with create unset too.
        it = mPlugins.insert(pluginKey, TrApiAppSettingsEntry());
    }
    return &it.value();
}

bool TrApiAppSettings::movedLegacyApiKeys() const
{
    for (const TrApiAppSettingsEntry &entry : mPlugins) {
        if (entry.movedLegacyApiKey())
            return true;
    }
    return false;
}

void TrApiAppSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("plugins"), mPlugins);
    // An entry learns its plug-in's key from the map only.
    if (c.isReading()) {
        for (auto it = mPlugins.begin(); it != mPlugins.end(); ++it)
            it.value().moveLegacyApiKey(it.key());
    }
}
