#pragma once

#include "FactoryModuleApiTranslate.h"
#include "TrApi_Deepl.h"

// While it lives, the application's DeepL plug-in is replaced by one that
// talks to the service at the address given (a test's loopback server).
class ScopedTranslationService : public FactoryModuleApiTranslate
{
public:
    explicit ScopedTranslationService(const QString &baseAddress) : mPlugin(baseAddress) { setCurrent(this); }
    ~ScopedTranslationService() override { setCurrent(nullptr); }
    ScopedTranslationService(const ScopedTranslationService &) = delete;
    ScopedTranslationService &operator=(const ScopedTranslationService &) = delete;

    const TrApi_Deepl &plugin() const { return mPlugin; }

protected:
    QList<const TrApiModule_Base *> plugins() const override { return {&mPlugin}; }

private:
    TrApi_Deepl mPlugin;
};
