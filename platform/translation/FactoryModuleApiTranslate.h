#pragma once

#include <QString>

class TrApiModule_Base;

// The automatic translation plug-ins the application can load.
class FactoryModuleApiTranslate
{
public:
    // Whether automatic translation is offered in the application.
    static bool autotranslationAvalableInApp();
    // The plug-in registered under the key (not owned; it lives as long as
    // the program); null when none is.
    static const TrApiModule_Base *getPlugin(const QString &key);
};
