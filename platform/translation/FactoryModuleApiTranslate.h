#pragma once

#include <QList>
#include <QString>

class TrApiModule_Base;

// The automatic translation plug-ins the application can load. The
// application's factory offers the DeepL plug-in; another factory may be
// installed in its place (setCurrent).
class FactoryModuleApiTranslate
{
public:
    virtual ~FactoryModuleApiTranslate() = default;

    // Whether automatic translation is offered in the application: the
    // factory in use has a plug-in.
    static bool autotranslationAvalableInApp();
    // The plug-in registered under the key (not owned; it lives as long as
    // the factory); null when none is.
    static const TrApiModule_Base *getPlugin(const QString &key);

    // Makes the factory (not owned, must outlive its use) the one in use;
    // null goes back to the application's.
    static void setCurrent(FactoryModuleApiTranslate *factory);

protected:
    // The plug-ins of this factory.
    virtual QList<const TrApiModule_Base *> plugins() const;

private:
    static FactoryModuleApiTranslate *current();
};
