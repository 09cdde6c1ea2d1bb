#pragma once

#include "LegacyPassword.h"
#include "Serializable.h"

// The user's settings of one translation-service plug-in. Its service key
// is kept in the password store, never in the settings file: a key that an
// older settings file holds under "api_key" moves to the store when read.
class TrApiAppSettingsEntry : public Serializable
{
    S_OBJECT(TrApiAppSettingsEntry)
public:
    // The service key of the plug-in; false with the reason when the store
    // could not be read.
    static bool readApiKey(const QString &pluginKey, QString *key, QString *error = nullptr);
    // Stores the service key of the plug-in; false with the reason when it
    // will not outlive the program (PasswordStore::writePassword).
    bool storeApiKey(const QString &pluginKey, const QString &key, QString *error = nullptr);

    // Moves the key the last read found in the file into the store.
    void moveLegacyApiKey(const QString &pluginKey) { mLegacyApiKey.moveToStore(storeKey(pluginKey)); }
    // True when the last read found a key in the file and the store took it.
    bool movedLegacyApiKey() const { return mLegacyApiKey.moved(); }

    // The price the user pays per million characters, as typed (a decimal
    // with a dot); empty when none is set.
    QString ratePerMillion() const { return mRatePerMillion; }
    void setRatePerMillion(const QString &rate) { mRatePerMillion = rate; }
    // The iso code of the rate's currency ("EUR").
    QString currency() const { return mCurrency; }
    void setCurrency(const QString &iso) { mCurrency = iso; }

    void sync() override;

private:
    static QString storeKey(const QString &pluginKey);

    LegacyPassword mLegacyApiKey{QStringLiteral("api_key")};
    QString mRatePerMillion;
    QString mCurrency;
};
