/*
 * Detects that pages changed file name or listing state between two generation runs, and renews
 * what depends on it. follow() first warns about renamed pages, then turns the current state into
 * two hashes and asks meet() whether the change log already holds them. Each hash is part of its
 * key, so finding the key means that nothing changed, and no older value has to be read back.
 */
#include "PublishedPagesRecord.h"

#include "DatasMultiPart/PageData.h"
#include "LogRecord.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QCryptographicHash>

void PublishedPagesRecord::follow()
{
    // Runs before the early return below, so the warnings are given on unchanged runs too.
    reportRenamedPages();
    // Must be read before meet(), which itself adds entries to the log.
    const bool firstRun = mContext->logger()->isEmpty();
    const bool sameNames = meet(namesKey());
    // Kept apart from the line above: joined with &&, this call would be skipped after a name
    // change, and the listing key would be neither marked nor recorded.
    const bool sameListing = meet(listingKey());
    // On a first run both keys are recorded by now, which gives the next run something to compare
    // with.
    if (firstRun || (sameNames && sameListing))
        return;
    Project *project = mContext->project();
    ProjectData &data = project->projectData();
    if (!sameNames) {
        LOG_RECORD(LogRecord::Trace) << "The pages' file names changed: every page is written again";
        project->markAllPagesModified();
        setNewUpdateUuid(&data.multilangPageIndex());
    }
    // Reached for either kind of change; a changed listing alone does not mark the pages as
    // modified.
    data.renewSitemapSyncKey();
    for (FullTextIndexSyncInstance &instance : data.fullTextSyncInstances())
        setNewUpdateUuid(&instance);
    project->setMarkedAsModified();
}

void PublishedPagesRecord::reportRenamedPages()
{
    Project *project = mContext->project();
    const QList<GenerationPageLangContext> languages = mContext->languages();
    for (const GenerationPageLangContext &language : languages) {
        const QList<PublishedPageNames::Renaming> renamings =
            mContext->publishedPageNames(language).renamings();
        for (const PublishedPageNames::Renaming &renaming : renamings) {
            // The lookup may give null; the message then shows the uid in place of the page's
            // name.
            BasePage *page = project->findBasePage(renaming.uid);
            const QString folder =
                language.langFolder().isEmpty()
                    ? QCoreApplication::translate("PublishedPagesRecord", "the site's root")
                    : language.langFolder();
            // The four texts go into one arg() call, which replaces all places in a single pass: a
            // "%1" inside a page name is not taken for a place to fill.
            mContext->addWarning(
                QCoreApplication::translate("PublishedPagesRecord",
                                            "Another page already has the file name \"%1\" "
                                            "in %2: the page \"%3\" is published as \"%4\".")
                    .arg(renaming.asked, folder, page ? page->displayName() : renaming.uid, renaming.given));
        }
    }
}

// Hashes one line, uid and path, per language and page: two pages in two languages give four
// lines. The order counts as well, so the same entries listed in another order give another key.
QString PublishedPagesRecord::namesKey()
{
    QCryptographicHash names(QCryptographicHash::Md5);
    const QList<Page *> pages = mContext->project()->pages();
    const QList<GenerationPageLangContext> languages = mContext->languages();
    for (const GenerationPageLangContext &language : languages) {
        for (Page *page : pages) {
            const PageFileLocation location(mContext, page->pageData(), &language);
            names.addData(
                (page->uid() + QLatin1Char(' ') + location.pagePath() + QLatin1Char('\n')).toUtf8());
        }
    }
    return QStringLiteral("page-names-") + QString::fromLatin1(names.result().toHex());
}

QString PublishedPagesRecord::listingKey() const
{
    QCryptographicHash listing(QCryptographicHash::Md5);
    const QList<Page *> pages = mContext->project()->pages();
    for (Page *page : pages) {
        const PagePropertiesDatas &properties = page->pageData()->properties();
        // Three digits follow the uid: a page p1 kept from search engines, not protected and under
        // construction gives "p1 101".
        listing.addData(QStringLiteral("%1 %2%3%4\n")
                            .arg(page->uid())
                            .arg(int(properties.isSeoIgnored()))
                            .arg(int(properties.restrictedAccess().isEnabled()))
                            .arg(int(properties.isUnderConstruction()))
                            .toUtf8());
    }
    return QStringLiteral("page-listing-") + QString::fromLatin1(listing.result().toHex());
}

bool PublishedPagesRecord::meet(const QString &key)
{
    LoggerSynchronization *log = mContext->logger();
    log->markKeyMet(key);
    if (log->hasKey(key))
        return true;
    log->setGeneratedFiles(key, {});
    return false;
}
