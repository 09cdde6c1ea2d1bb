#pragma once

#include "TrApiAppSettingsEntry.h"

#include <QMap>

// The user's settings of the translation-service plug-ins, one entry per
// plug-in key.
class TrApiAppSettings : public Serializable
{
    S_OBJECT(TrApiAppSettings)
public:
    // The entry of the plug-in; created empty when missing and create is
    // set, null otherwise. Valid until the settings are read again.
    TrApiAppSettingsEntry *getDatasPlugin(const QString &pluginKey, bool create);

    void sync() override;

private:
    QMap<QString, TrApiAppSettingsEntry> mPlugins;
};
