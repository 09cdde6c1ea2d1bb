#include "FactoryModuleApiTranslate.h"

#include "TrApi_Deepl.h"

bool FactoryModuleApiTranslate::autotranslationAvalableInApp()
{
    // The settings and tools of automatic translation are not offered yet.
    return false;
}

const TrApiModule_Base *FactoryModuleApiTranslate::getPlugin(const QString &key)
{
    static const TrApi_Deepl deepl;
    return key == deepl.pluginKey() ? &deepl : nullptr;
}
