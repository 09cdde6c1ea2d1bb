#pragma once

#include "UserApplicationSettings.h"

// Forgets, when it goes, the entries added to the connection wallet of the
// user's settings while it lived, and writes the settings again.
class ScopedWalletEntries
{
public:
    ScopedWalletEntries()
        : mSettings(UserApplicationSettings::settings())
        , mFormerSize(mSettings->connexionWallet().connexions().size())
    {}
    ~ScopedWalletEntries()
    {
        QList<ServerSettings> &entries = mSettings->connexionWallet().connexions();
        while (entries.size() > mFormerSize)
            entries.removeLast();
        mSettings->saveSettings();
    }
    ScopedWalletEntries(const ScopedWalletEntries &) = delete;
    ScopedWalletEntries &operator=(const ScopedWalletEntries &) = delete;

    // The number of entries the wallet had: the first added one's row.
    int formerSize() const { return mFormerSize; }

private:
    UserApplicationSettings *mSettings;
    int mFormerSize;
};
