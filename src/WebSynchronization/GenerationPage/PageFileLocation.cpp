#include "PageFileLocation.h"

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "GenerationPageLangContext.h"
#include "HTMLUtils.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

PageFileLocation::PageFileLocation(Project *project, BasePageData *page,
                                   const GenerationPageLangContext *language, int generationType)
    : mLanguage(language)
    , mLangFolder(language ? language->langFolder() : QString())
    , mExtension(QStringLiteral("html"))
{
    if (!page)
        return;
    const QString lang = language ? language->lang() : QString();
    if (auto *pageData = dynamic_cast<PageData *>(page)) {
        if (pageData->isHomePage(project))
            mBaseName = QStringLiteral("index");
        else
            mBaseName = pageData->properties().customFileName(lang);
        if (project && pageData->isPhpPage(lang, project->projectData()))
            mExtension = generationType == 1 ? QStringLiteral("php.html") : QStringLiteral("php");
    } else if (auto *layer = dynamic_cast<PageTemplateData *>(page)) {
        if (layer->isMaster(project))
            mBaseName = QStringLiteral("$master");
        else if (layer->isMasterBottom(project))
            mBaseName = QStringLiteral("$master_bottom");
    }
    if (mBaseName.isEmpty())
        mBaseName = HTMLUtils::formatCompliantcssId(page->getUID());
}

QString PageFileLocation::fileName() const
{
    return mBaseName + QLatin1Char('.') + mExtension;
}

QString PageFileLocation::pagePath() const
{
    return mLangFolder + fileName();
}

QString PageFileLocation::cssFileName() const
{
    return mBaseName + QStringLiteral(".css");
}

QString PageFileLocation::cssPath() const
{
    return mLangFolder + cssFileName();
}

QString PageFileLocation::shopContentPath() const
{
    return mLangFolder + QStringLiteral(".shop_content");
}

QString PageFileLocation::relativeUrlFrom(const GenerationPageLangContext &linking) const
{
    const int own = mLanguage ? mLanguage->inLangFolder() : 0;
    const bool up = linking.inLangFolder() == 1 && (own == 0 || own == 1);
    return (up ? QStringLiteral("../") : QString()) + pagePath();
}
