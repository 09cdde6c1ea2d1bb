#pragma once

#include <QMetaType>
#include <QString>

// What the Mosslat reading job is given: the Mosslat project folder and the
// folder a migrated project would take (ending in "/"). Travels in the job's
// variant map under "infos".
struct InfoProcessingMigrationMosslag
{
    QString sourceFolder;
    QString targetFolder;
};

Q_DECLARE_METATYPE(InfoProcessingMigrationMosslag)
