/*
 * Works out a page's base name, extension and language folder once, on construction, then joins
 * them into file names, paths and links on request. Both constructors end in locate(), which reads
 * the language member set just before. The static path test works the other way, recognising page
 * files by their path alone.
 */
#include "PageFileLocation.h"

#include "DatasMultiPart/PageData.h"
#include "GenerationPageLangContext.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "PublishedPageNames.h"
#include "Registry/GlobalConstants.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

PageFileLocation::PageFileLocation(Project *project, BasePageData *page,
                                   const GenerationPageLangContext *language, int generationType)
    : mLanguage(language)
    , mLangFolder(language ? language->langFolder() : QString())
    , mExtension(QStringLiteral("html"))
{
    const QString lang = language ? language->lang() : QString();
    locate(project, page, generationType, PublishedPageNames(project, lang, generationType));
}

PageFileLocation::PageFileLocation(SynchronizationProjectContext *context, BasePageData *page,
                                   const GenerationPageLangContext *language)
    : mLanguage(language)
    , mLangFolder(language ? language->langFolder() : QString())
    , mExtension(QStringLiteral("html"))
{
    const int type = context->generationType();
    // Without a language there is no run-wide name table to share, so a default one is used.
    locate(context->project(), page, type,
           language ? context->publishedPageNames(*language) : PublishedPageNames());
}

void PageFileLocation::locate(Project *project, BasePageData *page, int generationType,
                              const PublishedPageNames &names)
{
    // With no page the base name stays empty and the extension stays "html".
    if (!page)
        return;
    const QString lang = mLanguage ? mLanguage->lang() : QString();
    mBaseName = names.baseName(project, page, lang);
    auto *pageData = dynamic_cast<PageData *>(page);
    // A layer fails the cast and keeps "html". A PHP page "about" becomes "about.php.html" for
    // type 1, else "about.php".
    if (pageData && project && pageData->isPhpPage(lang, project->projectData()))
        mExtension = generationType == 1 ? QStringLiteral("php.html") : QStringLiteral("php");
}

QString PageFileLocation::fileName() const
{
    return mBaseName + QLatin1Char('.') + mExtension;
}

QString PageFileLocation::pagePath() const
{
    // No separator is added: the folder must bring its own trailing slash.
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

namespace {

const QString SHOP_CONTENT_NAME = QStringLiteral(".shop_content");

} // namespace

QString PageFileLocation::shopContentPath() const
{
    return mLangFolder + SHOP_CONTENT_NAME;
}

bool PageFileLocation::isPagePath(const QString &path)
{
    // Comes first, since an .html file among the resources would otherwise pass as a page.
    if (path.startsWith(GlobalConstants::TRVO_RES_FOLDER))
        return false;
    return path.endsWith(QLatin1String(".html")) || path.endsWith(QLatin1String(".php")) ||
           path.section(QLatin1Char('/'), -1) == SHOP_CONTENT_NAME;
}

QString PageFileLocation::relativeUrlFrom(const GenerationPageLangContext &linking) const
{
    // A missing language counts as 0, like a page outside a language folder.
    const int own = mLanguage ? mLanguage->inLangFolder() : 0;
    // From a page in "fr/", a target in "en/" gives "../en/index.html"; a target in "fr/" itself
    // also goes up and back down.
    const bool up = linking.inLangFolder() == 1 && (own == 0 || own == 1);
    return (up ? QStringLiteral("../") : QString()) + pagePath();
}
