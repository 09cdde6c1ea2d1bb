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
    // True when the last read moved a service key from the file into the
    // password store: the file may now be written without it.
    bool movedLegacyApiKeys() const;

    void sync() override;

private:
    QMap<QString, TrApiAppSettingsEntry> mPlugins;
};
