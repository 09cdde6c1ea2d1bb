/*
 * Decides which of the project's languages take part in automatic translation. The active
 * languages are first narrowed to those the plug-in accepts, then split by iso code into the
 * reference and the targets, so both answers rest on the same filtered list.
 */
#include "ZqAutoTrProjectSettings.h"

#include "FactoryModuleApiTranslate.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "SContext.h"
#include "TrApi_Deepl.h"

#include <QCoreApplication>

QString ZqAutoTrProjectSettings::strategyLabel(int strategy)
{
    switch (strategy) {
    case AUTO_TRANSLATE_DISABLED_BY_DEFAULT:
        // The identifier doubles as the translation key, so it is itself the label when no
        // translation is loaded.
        return QCoreApplication::translate("ZqAutoTrProjectSettings", "AUTO_TRANSLATE_DISABLED_BY_DEFAULT");
    case AUTO_TRANSLATE_ENABLED_BY_DEFAULT:
        return QCoreApplication::translate("ZqAutoTrProjectSettings", "AUTO_TRANSLATE_ENABLED_BY_DEFAULT");
    default:
        return QStringLiteral("???");
    }
}

QString ZqAutoTrProjectSettings::pluginKey()
{
    return TrApi_Deepl::KEY_PLUGIN;
}

QList<ProjectLangSettingsEntry>
ZqAutoTrProjectSettings::supportedEntries(const ProjectLangSettings &languages)
{
    QList<ProjectLangSettingsEntry> supported;
    const TrApiModule_Base *plugin = FactoryModuleApiTranslate::getPlugin(pluginKey());
    // Without the plug-in the list is empty, so there is neither a reference nor a target.
    if (!plugin)
        return supported;
    for (const ProjectLangSettingsEntry &entry : languages.activeEntries()) {
        if (plugin->compliantWithAPI(entry.isoCode()))
            supported << entry;
    }
    return supported;
}

bool ZqAutoTrProjectSettings::isReference(const ProjectLangSettingsEntry &entry) const
{
    // Only case is ignored: "EN" matches "en", but "en-GB" does not.
    return entry.isoCode().compare(mLangReference, Qt::CaseInsensitive) == 0;
}

ProjectLangSettingsEntry ZqAutoTrProjectSettings::referenceEntry(const ProjectLangSettings &languages) const
{
    for (const ProjectLangSettingsEntry &entry : supportedEntries(languages)) {
        if (isReference(entry))
            return entry;
    }
    return ProjectLangSettingsEntry();
}

QList<ProjectLangSettingsEntry>
ZqAutoTrProjectSettings::targetEntries(const ProjectLangSettings &languages) const
{
    QList<ProjectLangSettingsEntry> targets;
    for (const ProjectLangSettingsEntry &entry : supportedEntries(languages)) {
        // Leaves out every entry with the reference's iso code, not just the one referenceEntry()
        // returns.
        if (entry.isAutoTrEnabled() && !isReference(entry))
            targets << entry;
    }
    return targets;
}

void ZqAutoTrProjectSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    // These keys tie the fields to their stored values; a renamed key would no longer meet values
    // already saved.
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("LangReference"), mLangReference);
    c.sync(QStringLiteral("SimulateTranslate"), mSimulateTranslate);
    c.sync(QStringLiteral("default_strategy"), mDefaultStrategy);
}
