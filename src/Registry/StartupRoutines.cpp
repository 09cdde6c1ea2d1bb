#include "StartupRoutines.h"

#include "CoreApplicationUtils.h"
#include "Project/AppSettings.h"

#include <QCoreApplication>

namespace {

void createApplicationSettings()
{
    AppSettings::instance();
}

} // namespace

void registerStartupRoutines()
{
    // Qt runs the pre-routines last registered first: the identity must be
    // known before the settings object looks for its file.
    qAddPreRoutine(createApplicationSettings);
    qAddPreRoutine(CoreApplicationUtils::initStartupVars);
}
