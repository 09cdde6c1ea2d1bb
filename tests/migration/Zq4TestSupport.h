#pragma once

#include "MIGRATION_PROJETCS/ZQ4/InfoMigrationZq4WorkerDialog.h"

#include "FolderFingerprint.h"

#include <QTest>

// The hand-made ZQ4 site of the tests.
inline QString zq4FixtureSite()
{
    return QFINDTESTDATA("../data/zq4/Site") + QLatin1Char('/');
}
