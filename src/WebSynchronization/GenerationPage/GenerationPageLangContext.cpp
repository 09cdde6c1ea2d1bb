#include "GenerationPageLangContext.h"

#include "LogRecord.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QCoreApplication>

GenerationPageLangContext::GenerationPageLangContext(const ProjectLangSettings &settings, const QString &code)
{
    setLang(settings, code);
}

bool GenerationPageLangContext::setLang(const ProjectLangSettings &settings, const QString &code,
                                        QString *error)
{
    reset();
    // A site in one language takes the codes of its first language.
    ProjectLangSettingsEntry entry;
    if (settings.isMultilangEnabled())
        entry = settings.entry(code);
    else if (!settings.entries().isEmpty())
        entry = settings.entries().first();
    if (!entry.hasCode()) {
        LOG_RECORD(LogRecord::Trace) << "lang invalid " << code;
        if (error)
            *error = QCoreApplication::translate("GenerationPageLangContext", "Unknown language \"%1\".")
                         .arg(code);
        return false;
    }
    mLang = code;
    mMessagesLang = entry.langMessagesCode();
    mIsoCode = entry.isoCode();
    if (settings.isMultilangEnabled())
        mLangFolder = entry.publicationFolder(settings);
    // Pages lie in a language folder only when there is one: with every
    // language at the root, their addresses must not climb out of it.
    mInLangFolder = mLangFolder.isEmpty() ? 0 : 1;
    return true;
}

void GenerationPageLangContext::setCurrentLang()
{
    Project *project = ProjectProxyGlobal::currentProject();
    LanguageManager *languages = LanguageManager::instance();
    if (!project || !languages) {
        reset();
        return;
    }
    setLang(project->langSettings(), languages->currentLang());
}

void GenerationPageLangContext::reset()
{
    mLang.clear();
    mIsoCode.clear();
    mMessagesLang.clear();
    mLangFolder.clear();
    mInLangFolder = -1;
}
