#pragma once

// The automatic translation plug-ins the application can load.
class FactoryModuleApiTranslate
{
public:
    // Whether a plug-in is installed; none is shipped with this version.
    static bool autotranslationAvalableInApp();
};
