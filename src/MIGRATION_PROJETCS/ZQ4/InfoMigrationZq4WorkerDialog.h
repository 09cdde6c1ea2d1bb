#pragma once

#include <QMetaType>
#include <QString>

// What the ZQ4 migration job is given: the old site folder (the one holding
// "web_project.xml"), the folder of the new project (ending in "/") and
// whether old rich texts keep their formatting rather than becoming plain
// text. Travels in the job's variant map.
struct InfoMigrationZq4WorkerDialog
{
    QString sourceFolder;
    QString destinationFolder;
    bool keepFormatting = false;
};

Q_DECLARE_METATYPE(InfoMigrationZq4WorkerDialog)
