#pragma once

#include "FactoryModuleApiTranslate.h"

// While it lives, the application's translation plug-ins are replaced by a
// factory that has none: automatic translation is not offered.
class ScopedNoTranslationPlugin : public FactoryModuleApiTranslate
{
public:
    ScopedNoTranslationPlugin() { setCurrent(this); }
    ~ScopedNoTranslationPlugin() override { setCurrent(nullptr); }
    ScopedNoTranslationPlugin(const ScopedNoTranslationPlugin &) = delete;
    ScopedNoTranslationPlugin &operator=(const ScopedNoTranslationPlugin &) = delete;

protected:
    QList<const TrApiModule_Base *> plugins() const override { return {}; }
};
