/*
 * Holds one process-wide test configuration, handed out by copy.
 */
#include "ConnexionWalletDialog.h"

namespace {

ServerTesterConfig &defaultConfig()
{
    // Built on first use, so reading before any set gives a default-constructed configuration.
    static ServerTesterConfig config;
    return config;
}

} // namespace

void ConnexionWalletDialog::setDefaultServerTesterConfig(const ServerTesterConfig &config)
{
    defaultConfig() = config;
}

ServerTesterConfig ConnexionWalletDialog::defaultServerTesterConfig()
{
    return defaultConfig();
}
