#include "TrApiAppSettings.h"

#include "SContext.h"

TrApiAppSettingsEntry *TrApiAppSettings::getDatasPlugin(const QString &pluginKey, bool create)
{
    auto it = mPlugins.find(pluginKey);
    if (it == mPlugins.end()) {
        if (!create)
            return nullptr;
        it = mPlugins.insert(pluginKey, TrApiAppSettingsEntry());
    }
    return &it.value();
}

void TrApiAppSettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("plugins"), mPlugins);
}
