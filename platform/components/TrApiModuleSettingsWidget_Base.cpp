/*
 * Chooses the settings form by the plug-in's key and holds that key for the derived forms.
 */
#include "TrApiModuleSettingsWidget_Base.h"

#include "TrApiModuleSettingsWidget_Deepl.h"
#include "TrApi_Deepl.h"

TrApiModuleSettingsWidget_Base *TrApiModuleSettingsWidget_Base::create(const TrApiModule_Base *plugin,
                                                                       QWidget *parent)
{
    // A null plug-in or another key ends in null, which callers must test for.
    if (plugin && plugin->pluginKey() == TrApi_Deepl::KEY_PLUGIN)
        return new TrApiModuleSettingsWidget_Deepl(parent);
    return nullptr;
}

TrApiModuleSettingsWidget_Base::TrApiModuleSettingsWidget_Base(const QString &pluginKey, QWidget *parent)
    : QWidget(parent), mPluginKey(pluginKey)
{}
