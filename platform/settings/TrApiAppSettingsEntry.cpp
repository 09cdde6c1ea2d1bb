/*
 * Syncs a plug-in's price and currency with the settings file, while its service key goes to and
 * from the password store under a name built from the plug-in key.
 */
#include "TrApiAppSettingsEntry.h"

#include "PasswordStore.h"
#include "SContext.h"

bool TrApiAppSettingsEntry::readApiKey(const QString &pluginKey, QString *key, QString *error)
{
    return PasswordStore::current()->readPassword(storeKey(pluginKey), key, error);
}

bool TrApiAppSettingsEntry::storeApiKey(const QString &pluginKey, const QString &key, QString *error)
{
    // The key given now replaces the one from the file, which must not be moved over it later.
    mLegacyApiKey.forget();
    return PasswordStore::current()->writePassword(storeKey(pluginKey), key, error);
}

void TrApiAppSettingsEntry::sync()
{
    Serializable::sync();
    SContext &c = context();
    mLegacyApiKey.syncKept(c);
    c.sync(QStringLiteral("rate_per_million"), mRatePerMillion);
    c.sync(QStringLiteral("currency"), mCurrency);
}

QString TrApiAppSettingsEntry::storeKey(const QString &pluginKey)
{
    return QStringLiteral("translation-service://") + pluginKey;
}
