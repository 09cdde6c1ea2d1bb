#include "LanguageManager.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"

#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

namespace {

ProjectLangSettings *openLangSettings()
{
    Project *project = ProjectProxyGlobal::currentProject();
    return project ? &project->langSettings() : nullptr;
}

} // namespace

LanguageManager::LanguageManager()
{
    ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
    connect(proxy, &ProjectProxyGlobal::langSettingsChanged, this, &LanguageManager::refresh);
    connect(proxy, &ProjectProxyGlobal::loaded, this, &LanguageManager::onLoadProject);
}

LanguageManager::~LanguageManager() = default;

void LanguageManager::changeLanguage(QString code)
{
    // No test of the old code against the new one: listeners reload even when
    // the same language is asked for again.
    const QString before = mCurrentLang;
    emit langAboutToChange();
    emit langChangedProcessing(before, code);
    setCurrentLang(code);
    emit langChanged(code);
}

void LanguageManager::setCurrentLang(const QString &code)
{
    mCurrentIsoCode.clear();
    mCurrentLang = code;
    if (ProjectLangSettings *settings = openLangSettings()) {
        const ProjectLangSettingsEntry entry = settings->entry(code);
        if (entry.hasCode())
            mCurrentIsoCode = entry.isoCode();
    }
}

void LanguageManager::onLoadProject()
{
    ProjectLangSettings *settings = openLangSettings();
    if (settings && !settings->entries().isEmpty())
        changeLanguage(settings->entries().first().code());
    refresh();
}

void LanguageManager::refresh()
{
    ProjectLangSettings *settings = openLangSettings();
    if (settings && !settings->entries().isEmpty()) {
        const QString first = settings->entries().first().code();
        // A language removed from the project is no longer edited: its records
        // would be written for a language the site does not have.
        const bool currentRemoved = settings->indexOf(mCurrentLang) < 0;
        if (mCurrentLang.isEmpty() || currentRemoved)
            changeLanguage(first);
        else if (!settings->isMultilangEnabled() && first != mCurrentLang)
            changeLanguage(first);
    }
    emit langConfigurationChanged();
}
