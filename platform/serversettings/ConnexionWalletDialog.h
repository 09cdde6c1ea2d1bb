#pragma once

#include "ServerTesterConfig.h"

// The connection wallet: the server connections the user keeps. Every
// wallet tests a server with the default test configuration, set once at
// start-up.
class ConnexionWalletDialog
{
public:
    static void setDefaultServerTesterConfig(const ServerTesterConfig &config);
    static ServerTesterConfig defaultServerTesterConfig();
};
