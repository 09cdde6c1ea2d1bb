/*
 * Answers plug-in lookups from the factory in use, which is the installed one or, when none is
 * installed, a default built on first need.
 */
#include "FactoryModuleApiTranslate.h"

#include "TrApi_Deepl.h"

namespace {

// Returns a reference, so that setCurrent can assign the same static pointer that current reads.
FactoryModuleApiTranslate *&installedFactory()
{
    static FactoryModuleApiTranslate *factory = nullptr;
    return factory;
}

} // namespace

bool FactoryModuleApiTranslate::autotranslationAvalableInApp()
{
    return !current()->plugins().isEmpty();
}

const TrApiModule_Base *FactoryModuleApiTranslate::getPlugin(const QString &key)
{
    for (const TrApiModule_Base *plugin : current()->plugins()) {
        if (plugin->pluginKey() == key)
            return plugin;
    }
    return nullptr;
}

void FactoryModuleApiTranslate::setCurrent(FactoryModuleApiTranslate *factory)
{
    installedFactory() = factory;
}

QList<const TrApiModule_Base *> FactoryModuleApiTranslate::plugins() const
{
    // Static, so the pointers handed out stay valid after the returned list is gone.
    static const TrApi_Deepl deepl;
    return {&deepl};
}

FactoryModuleApiTranslate *FactoryModuleApiTranslate::current()
{
    static FactoryModuleApiTranslate application;
    return installedFactory() ? installedFactory() : &application;
}
