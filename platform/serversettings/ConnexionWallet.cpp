#include "ConnexionWallet.h"

#include "SContext.h"

int ConnexionWallet::indexOfHash(const QString &hash) const
{
    for (int i = 0; i < mConnexions.size(); ++i) {
        if (mConnexions.at(i).hashSettings() == hash)
            return i;
    }
    return -1;
}

void ConnexionWallet::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("connexions"), mConnexions);
}
