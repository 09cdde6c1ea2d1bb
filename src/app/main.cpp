/*
 * Registers classes and hooks, sets up the process-wide services, then runs the application in an
 * inner scope that ends before the password store is withdrawn.
 */
#include "GeneralGui/ApplicationStartup.h"
#include "GeneralGui/EditorRegistry.h"
#include "GeneralGui/StartupArguments.h"
#include "KeychainPasswordStore.h"
#include "QtCurlInitializer.h"
#include "Registry/ClassRegistry.h"
#include "Registry/StartupRoutines.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    registerPersistentClasses();
    registerEditorHooks();
    ApplicationStartup::initApplicationIdentity();
    const QtCurlInitializer curl;
    ApplicationStartup::initProductAddresses();
    StartupArguments arguments(argc, argv);
    registerStartupRoutines();
    KeychainPasswordStore passwords(QCoreApplication::applicationName());
    PasswordStore::setCurrent(&passwords);
    int exitCode = 0;
    {
        QApplication application(arguments.count(), arguments.vector());
        exitCode = ApplicationStartup::run();
    }
    // The store is a local object, so the global pointer to it is cleared before it is destroyed,
    // and only once the QApplication is gone.
    PasswordStore::setCurrent(nullptr);
    return exitCode;
}
