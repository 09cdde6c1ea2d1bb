/*
 * Runs one search on a worker thread: indexes the pages, matches the query, walks the project with
 * an explorer and emits the results. The pages go out first in one signal, then the texts one by
 * one. The steps share mContext, and computePages must fill its queryWords before the explorer
 * compares texts with them.
 */
#include "ThreadResultsTranslationMessage.h"

#include "Project/BasePage.h"
#include "Project/Project.h"
#include "TranslationMessageExplorer.h"

ThreadResultsTranslationMessage::ThreadResultsTranslationMessage(const TranslationMessageToolContext &context,
                                                                 QObject *parent)
    : Thread(parent), mContext(context)
{
    // Queued connections can carry these types from one thread to another only once they are
    // registered.
    qRegisterMetaType<GlobalSearchResultTranslationInfo>();
    qRegisterMetaType<WrapperResultTranslationItem>();
}

void ThreadResultsTranslationMessage::run()
{
    Project *project = mContext.project;
    if (!project)
        return;
    QList<BasePage *> allPages = project->basePages();
    // The null entry stands for the project document, so that it can be picked and filtered like a
    // page.
    allPages.append(nullptr);

    mContext.pageIndex.reset(project, {mContext.lang1, mContext.lang2});
    mContext.pageIndex.build();
    const QList<BasePage *> matching =
        mContext.pageIndex.computePages(mContext.criterias.query(), &mContext.queryWords);
    const QSet<BasePage *> filter = pageFilter(allPages, matching);

    TranslationMessageExplorer explorer(mContext);
    project->exploreItems(&explorer);
    // An interrupted walk may have collected only part of the texts, so nothing is emitted.
    if (explorer.isStopped() || isInterruptionRequested())
        return;

    // Without a query every text the switches keep is listed, and the pages
    // holding them are reported; a query lists the texts of its pages only.
    GlobalSearchResultTranslationInfo info;
    if (mContext.criterias.query().isEmpty())
        info.pages = explorer.pagesWithTexts();
    else
        info.pages = QSet<BasePage *>(matching.cbegin(), matching.cend());
    emit globalInfoRetrieved(info);

    // A query matching no page ends here, so the fallback of pageFilter to all pages matters only
    // without a query.
    if (info.pages.isEmpty())
        return;
    for (const WrapperResultTranslationItem &item : explorer.items()) {
        if (isInterruptionRequested())
            return;
        if (filter.isEmpty() || filter.contains(item.page))
            emit infoRetrieved(item);
    }
}

QSet<BasePage *> ThreadResultsTranslationMessage::pageFilter(const QList<BasePage *> &allPages,
                                                             const QList<BasePage *> &matching) const
{
    const QStringList picked = mContext.criterias.filteredPages();
    if (picked.isEmpty()) {
        const QList<BasePage *> &pages = matching.isEmpty() ? allPages : matching;
        return QSet<BasePage *>(pages.cbegin(), pages.cend());
    }
    QSet<BasePage *> pages;
    for (BasePage *page : allPages) {
        const QString key = page ? page->uid() : SearchTranslationMessageCriterias::projectKey();
        if (picked.contains(key))
            pages.insert(page);
    }
    return pages;
}
