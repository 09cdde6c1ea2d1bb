#include "ZqAutoTrProjectSettings.h"

#include "SContext.h"

#include <QCoreApplication>

QString ZqAutoTrProjectSettings::strategyLabel(int strategy)
{
    switch (strategy) {
    case AUTO_TRANSLATE_DISABLED_BY_DEFAULT:
        return QCoreApplication::translate("ZqAutoTrProjectSettings", "AUTO_TRANSLATE_DISABLED_BY_DEFAULT");
    case AUTO_TRANSLATE_ENABLED_BY_DEFAULT:
        return QCoreApplication::translate("ZqAutoTrProjectSettings", "AUTO_TRANSLATE_ENABLED_BY_DEFAULT");
    default:
        return QStringLiteral("???");
    }
}

void ZqAutoTrProjectSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("LangReference"), mLangReference);
    c.sync(QStringLiteral("SimulateTranslate"), mSimulateTranslate);
    c.sync(QStringLiteral("default_strategy"), mDefaultStrategy);
}
