#include "CurrentPageAddress.h"

#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

QString CurrentPageAddress::pagePath(int generationType)
{
    Project *project = ProjectProxyGlobal::currentProject();
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    if (!project || !page || !page->pageData())
        return QString();
    const GenerationPageLangContext language(project->langSettings(),
                                             LanguageManager::instance()->currentLang());
    return PageFileLocation(project, page->pageData(), &language, generationType).pagePath();
}

QString CurrentPageAddress::onSite(const QString &siteAddress, int generationType)
{
    if (siteAddress.isEmpty())
        return QString();
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    if (page && page->kind() == 2)
        return siteAddress;
    return siteAddress + pagePath(generationType);
}

QString CurrentPageAddress::publicSiteAddress()
{
    Project *project = ProjectProxyGlobal::currentProject();
    return project ? project->projectData().publicationSettings().serverSettings().publicFullAdress()
                   : QString();
}
