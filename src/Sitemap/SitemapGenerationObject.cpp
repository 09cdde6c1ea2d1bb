#include "SitemapGenerationObject.h"

#include "DatasMultiPart/PageData.h"
#include "LogRecord.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>

namespace {

// A page the search engines must not be sent to: one the user kept from
// them, or one behind a login.
bool isHiddenFromSearchEngines(PageData *document)
{
    return document->properties().isSeoIgnored() || document->properties().restrictedAccess().isEnabled();
}

// A language tag as search engines read it: "pt-br" for the code "pt_br".
QString hreflang(const QString &isoCode)
{
    QString tag = isoCode;
    return tag.replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace

SitemapGenerationObject::SitemapGenerationObject(SitemapSyncInstance *instance)
    : BaseGenerableObject(instance->syncKey()), mInstance(instance)
{}

QString SitemapGenerationObject::pageAddress(const QString &base, const QString &pagePath)
{
    QString path = pagePath;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return base.endsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}

bool SitemapGenerationObject::generate(SynchronizationProjectContext *context)
{
    Project *project = context->project();
    // The sitemap leads to the pages it lists.
    GenerationOutputs outputs(context, GenerationOutputs::Placement::WithWhatTheyName);
    if (project->projectData().sitemapProperties().isEnabled()) {
        // The public address alone: the server's password is not needed.
        const QString base = project->projectData().publicationSettings().serverSettings().publicFullAdress();
        if (base.isEmpty()) {
            // The preview, run again and again while editing, stays quiet.
            if (context->isPublication())
                context->addWarning(QCoreApplication::translate(
                    "SitemapGenerationObject",
                    "No sitemap was written: the site has no public address, and search engines only "
                    "read the full addresses of its pages. Enter the site's public address in the "
                    "publication settings, or switch the sitemap off."));
            // Not recorded: each run tells it until the site has an address.
            return true;
        }
        LOG_RECORD(LogRecord::Trace) << "generation sitemap !!";
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                                      "xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">\n");
        const QList<GenerationPageLangContext> languages = context->languages();
        const QList<Page *> pages = project->pages();
        for (Page *page : pages) {
            PageData *document = page->pageData();
            if (!document || isHiddenFromSearchEngines(document))
                continue;
            text += QStringLiteral("<url>\n");
            for (int i = 0; i < languages.size(); ++i) {
                const GenerationPageLangContext &language = languages.at(i);
                const PageFileLocation location(context, document, &language);
                outputs.nameFiles({location.pagePath()});
                const QString address = pageAddress(base, location.pagePath()).toHtmlEscaped();
                if (i == 0)
                    text += QStringLiteral("<loc>%1</loc>\n").arg(address);
                else
                    text += QStringLiteral("<xhtml:link rel=\"alternate\" hreflang=\"%2\" href=\"%1\" />\n")
                                .arg(address, hreflang(language.isoCode()).toHtmlEscaped());
            }
            text += QStringLiteral("</url>\n");
        }
        text += QStringLiteral("</urlset>\n");
        outputs.write(filePath(), text.toUtf8());
    }
    return outputs.record(key());
}
