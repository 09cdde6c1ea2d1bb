#pragma once

#include <QWidget>

class TrApiAppSettingsEntry;
class TrApiModule_Base;

// The form of a translation plug-in's own settings (its service key among
// them). The form keeps what the user typed until apply(): a settings
// dialog calls save() while it is open and apply() only once it is
// accepted, so that Cancel leaves the user's settings and keys untouched.
class TrApiModuleSettingsWidget_Base : public QWidget
{
    Q_OBJECT

public:
    // The settings form of the plug-in, child of the parent; null for a
    // plug-in without one.
    static TrApiModuleSettingsWidget_Base *create(const TrApiModule_Base *plugin, QWidget *parent);

    // Shows the user's settings of the plug-in; the entry (not owned) is
    // the one apply() writes.
    virtual void load(TrApiAppSettingsEntry *entry) = 0;
    // Takes the form's input as the settings to apply; false when the input
    // is not valid.
    virtual bool save() = 0;
    // Writes the settings taken by the last save() into the entry and the
    // password store; false with the reason when they will not be kept.
    virtual bool apply(QString *error) = 0;

protected:
    TrApiModuleSettingsWidget_Base(const QString &pluginKey, QWidget *parent);

    QString pluginKey() const { return mPluginKey; }

private:
    QString mPluginKey;
};
