/*
 * Searches the wallet's entries one by one and persists them as a single list.
 */
#include "ConnexionWallet.h"

#include "SContext.h"

#include <algorithm>

int ConnexionWallet::indexOfHash(const QString &hash) const
{
    for (int i = 0; i < mConnexions.size(); ++i) {
        if (mConnexions.at(i).hashSettings() == hash)
            return i;
    }
    return -1;
}

bool ConnexionWallet::movedLegacyPasswords() const
{
    return std::any_of(mConnexions.cbegin(), mConnexions.cend(),
                       [](const ServerSettings &entry) { return entry.movedLegacyPassword(); });
}

void ConnexionWallet::sync()
{
    Serializable::sync();
    // The key names the XML element: under another key, existing files would read as an empty
    // wallet.
    context().sync(QStringLiteral("connexions"), mConnexions);
}
