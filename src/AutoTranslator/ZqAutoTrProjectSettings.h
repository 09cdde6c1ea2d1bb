#pragma once

#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "Serializable.h"

#include <QList>

class ProjectLangSettings;

// Whether the project's texts may be translated automatically, from which
// language, and what happens to texts that follow the project's choice.
class ZqAutoTrProjectSettings : public Serializable
{
    S_OBJECT(ZqAutoTrProjectSettings)
public:
    enum Strategy { AUTO_TRANSLATE_DISABLED_BY_DEFAULT = 0, AUTO_TRANSLATE_ENABLED_BY_DEFAULT = 1 };

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // The iso code of the reference language.
    QString langReference() const { return mLangReference; }
    void setLangReference(const QString &isoCode) { mLangReference = isoCode; }
    bool isSimulateTranslate() const { return mSimulateTranslate; }
    void setSimulateTranslate(bool on) { mSimulateTranslate = on; }
    int defaultStrategy() const { return mDefaultStrategy; }
    void setDefaultStrategy(int strategy) { mDefaultStrategy = strategy; }

    // The translated label of a strategy; "???" for an unknown one.
    static QString strategyLabel(int strategy);
    // The key of the translation plug-in the project uses.
    static QString pluginKey();

    // Of the active languages the plug-in knows: the first whose iso code is
    // the reference (case ignored), or an empty entry.
    ProjectLangSettingsEntry referenceEntry(const ProjectLangSettings &languages) const;
    // Of the active languages the plug-in knows, in order: those with
    // automatic translation enabled, the reference apart.
    QList<ProjectLangSettingsEntry> targetEntries(const ProjectLangSettings &languages) const;

    void sync() override;

private:
    // The active languages the project's plug-in knows; none without the plug-in.
    static QList<ProjectLangSettingsEntry> supportedEntries(const ProjectLangSettings &languages);
    bool isReference(const ProjectLangSettingsEntry &entry) const;

    bool mEnabled = false;
    QString mLangReference;
    bool mSimulateTranslate = false;
    int mDefaultStrategy = AUTO_TRANSLATE_ENABLED_BY_DEFAULT;
};
