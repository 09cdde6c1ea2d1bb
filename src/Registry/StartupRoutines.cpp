#include "StartupRoutines.h"

#include "CoreApplicationUtils.h"
#include "ImportExport/ImportExtractionFolder.h"
#include "Project/AppSettings.h"

#include <QCoreApplication>

namespace {

void createApplicationSettings()
{
    AppSettings::instance();
}

// What imports killed before their end left (their settings folder known).
void removeImportLeftovers()
{
    ImportExtractionFolder::removeLeftovers();
}

} // namespace

void registerStartupRoutines()
{
    // Qt runs the pre-routines last registered first: the identity must be
    // known before the settings object looks for its file.
    qAddPreRoutine(removeImportLeftovers);
    qAddPreRoutine(createApplicationSettings);
    qAddPreRoutine(CoreApplicationUtils::initStartupVars);
}
