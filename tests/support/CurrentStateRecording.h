/*
 * Ties the language and screen managers' signals to short names in a SignalRecorder, so that a
 * test can compare the order of events with a list. The watch functions have to run before the
 * change, as signals sent earlier are not recorded.
 */
#pragma once

#include "OpenTestProject.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SignalRecorder.h"

// The steps of a language change as the recorder of watchLanguageManager writes them.
inline QStringList languageChangeEvents(const QString &before, const QString &after)
{
    // From "fr" to "en" this gives "aboutToChange", "processing fr en", "changed en".
    return {"aboutToChange", "processing " + before + " " + after, "changed " + after};
}

inline void watchLanguageManager(SignalRecorder &recorder)
{
    LanguageManager *manager = LanguageManager::instance();
    recorder.watch(manager, &LanguageManager::langAboutToChange, "aboutToChange");
    recorder.watch(manager, &LanguageManager::langChangedProcessing, "processing");
    recorder.watch(manager, &LanguageManager::langChanged, "changed");
    recorder.watch(manager, &LanguageManager::langConfigurationChanged, "configuration");
}

// Three names are the same as for the language manager, so one recorder watching both could not
// tell their events apart.
inline void watchScreenManager(SignalRecorder &recorder)
{
    ScreenRespManager *manager = ScreenRespManager::instance();
    recorder.watch(manager, &ScreenRespManager::screenAboutToChange, "aboutToChange");
    recorder.watch(manager, &ScreenRespManager::screenChangeProcessing, "processing");
    recorder.watch(manager, &ScreenRespManager::screenChanged, "changed");
    recorder.watch(manager, &ScreenRespManager::loaded, "loaded");
}

// The project's languages, in order, and whether it is multilingual.
inline void setProjectLanguages(OpenTestProject &open, const QStringList &codes, bool multilang)
{
    ProjectLangSettings &settings = open.data().langSettings();
    // The former languages are dropped first, so codes replaces the list; an empty codes leaves
    // none.
    settings.entries().clear();
    for (const QString &code : codes)
        settings.entries().append(ProjectLangSettingsEntry(code));
    settings.setMultilangEnabled(multilang);
}
