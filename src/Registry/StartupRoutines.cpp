#include "StartupRoutines.h"

#include "CoreApplicationUtils.h"
#include "FileUtils.h"
#include "ImportExport/ArchiveWriteRecord.h"
#include "ImportExport/ImportExtractionFolder.h"
#include "Project/AppSettings.h"
#include "UserApplicationSettings.h"

#include <QCoreApplication>

namespace {

void createApplicationSettings()
{
    AppSettings::instance();
}

// What runs killed before their end left (the settings folder known): the
// folders of imports, the archives of exports, the writes cut short in the
// settings folder.
void removeLeftoversOfKilledRuns()
{
    ImportExtractionFolder::removeLeftovers();
    ArchiveWriteRecord::removeExportLeftovers();
    FileUtils::removePartialWrites(UserApplicationSettings::settingsFolder(), true);
}

} // namespace

void registerStartupRoutines()
{
    // Qt runs the pre-routines last registered first: the identity must be
    // known before the settings object looks for its file.
    qAddPreRoutine(removeLeftoversOfKilledRuns);
    qAddPreRoutine(createApplicationSettings);
    qAddPreRoutine(CoreApplicationUtils::initStartupVars);
}
