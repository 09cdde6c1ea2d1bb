#pragma once

#include "BaseTransfertSynchroLogger.h"

// The server transfer log: the site as it is known to be on the server,
// written after uploads.
class ServerTransfertSynchroLogger : public BaseTransfertSynchroLogger
{};
