#include "GenerationPageLangContext.h"

#include "LogRecord.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

GenerationPageLangContext::GenerationPageLangContext(const ProjectLangSettings &settings, const QString &code)
{
    setLang(settings, code);
}

void GenerationPageLangContext::setLang(const ProjectLangSettings &settings, const QString &code)
{
    reset();
    if (settings.isMultilangEnabled()) {
        const QStringList active = settings.activeLanguageCodes();
        const bool referenceAtRoot =
            !active.isEmpty() && active.first() == code && settings.typeMultilangFolders() == 1;
        const ProjectLangSettingsEntry entry = settings.entry(code);
        if (!entry.hasCode()) {
            LOG_RECORD(LogRecord::Trace) << "lang invalid " << code;
            return;
        }
        mLang = code;
        mLangFolder = entry.publicationFolder(settings);
        mMessagesLang = entry.langMessagesCode();
        mIsoCode = entry.isoCode();
        mInLangFolder = referenceAtRoot ? 0 : 1;
        return;
    }
    if (settings.entries().isEmpty())
        return;
    const ProjectLangSettingsEntry &first = settings.entries().first();
    if (!first.hasCode()) {
        LOG_RECORD(LogRecord::Trace) << "lang invalid " << code;
        return;
    }
    mLang = code;
    mMessagesLang = first.langMessagesCode();
    mIsoCode = first.isoCode();
    mInLangFolder = 0;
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
