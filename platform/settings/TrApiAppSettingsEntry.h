#pragma once

#include "Serializable.h"

// The user's settings of one translation-service plug-in.
class TrApiAppSettingsEntry : public Serializable
{
    S_OBJECT(TrApiAppSettingsEntry)
public:
    QString apiKey() const { return mApiKey; }
    void setApiKey(const QString &key) { mApiKey = key; }

    void sync() override;

private:
    QString mApiKey;
};
