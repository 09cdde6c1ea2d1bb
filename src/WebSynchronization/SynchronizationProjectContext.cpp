#include "SynchronizationProjectContext.h"
#include "Project/ProjectData.h"

#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

bool SynchronizationProjectContext::isPublication() const
{
    return mGenerationType == FTP_PUBLICATION || mGenerationType == LOCAL_PUBLICATION;
}

Project *SynchronizationProjectContext::project() const
{
    return mProject;
}

void SynchronizationProjectContext::setProject(Project *project)
{
    mProject = project;
    mScreenList.build(project);
}

void SynchronizationProjectContext::setLanguages(const ProjectLangSettings &settings,
                                                 const QStringList &codes)
{
    mLanguages.clear();
    for (const QString &code : codes)
        mLanguages.append(GenerationPageLangContext(settings, code));
}

QString SynchronizationProjectContext::relativeRootPrefix(const GenerationPageLangContext &language) const
{
    if (!mProject)
        return QStringLiteral("./");
    return mProject->projectData().relativeRootPrefix(language);
}

void SynchronizationProjectContext::initForEditor()
{
    mGenerationType = EDITOR_VIEW;
    mProject = ProjectProxyGlobal::currentProject();
    mScreenList.initForEditing();
    GenerationPageLangContext language;
    language.setCurrentLang();
    mLanguages = {language};
}
