#include "GeneralGui/ApplicationStartup.h"
#include "GeneralGui/StartupArguments.h"
#include "QtCurlInitializer.h"
#include "Registry/ClassRegistry.h"

#include <QApplication>

namespace {

void initStartupRoutine()
{
    ApplicationStartup::initStartupRoutine();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(initStartupRoutine)

int main(int argc, char *argv[])
{
    registerPersistentClasses();
    ApplicationStartup::initApplicationIdentity();
    const QtCurlInitializer curl;
    ApplicationStartup::initProductAddresses();
    StartupArguments arguments(argc, argv);
    int exitCode = 0;
    {
        QApplication application(arguments.count(), arguments.vector());
        exitCode = ApplicationStartup::run();
    }
    return exitCode;
}
