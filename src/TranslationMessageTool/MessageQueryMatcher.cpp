/*
 * Maps each indexed word to the pages holding it and answers prefix queries from that map. reset
 * comes first to set the project and languages, build then fills the map once, and computePages
 * only reads it. The words of all the languages share the map, so a query word can match in any of
 * them.
 */
#include "MessageQueryMatcher.h"

#include "DatasMultiPart/BasePageData.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "StringUtils.h"

void MessageQueryMatcher::reset(Project *project, const QStringList &languages)
{
    mBuilt = false;
    mWordPages.clear();
    mProject = project;
    mLanguages = languages;
}

void MessageQueryMatcher::build()
{
    // Without a project mBuilt stays false, so a build after a later reset can still fill the map.
    if (mBuilt || !mProject)
        return;
    for (const QString &lang : qAsConst(mLanguages)) {
        if (const FullTextSearchAtomicDB *db =
                mProject->projectData().fullTextDatas().languageDb(lang, false))
            addWordsOf(db->words(), nullptr);
        for (BasePage *page : mProject->basePages()) {
            if (const FullTextSearchAtomicDB *db = page->pageData()->fullTextDatas().languageDb(lang, false))
                addWordsOf(db->words(), page);
        }
    }
    mBuilt = true;
}

void MessageQueryMatcher::addWordsOf(const QMap<QString, int> &words, BasePage *page)
{
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        mWordPages[it.key()].insert(page);
}

// With the words car, card and cat, the prefix car takes the pages of car and card and stops at
// cat.
QSet<BasePage *> MessageQueryMatcher::pagesOfPrefix(const QString &prefix) const
{
    QSet<BasePage *> pages;
    // The words starting with the prefix follow it in the map's order.
    for (auto it = mWordPages.lowerBound(prefix); it != mWordPages.cend() && it.key().startsWith(prefix);
         ++it)
        pages.unite(it.value());
    return pages;
}

QList<BasePage *> MessageQueryMatcher::computePages(const QString &query, QStringList *queryWords) const
{
    *queryWords = StringUtils::splitTextForSearch(query);
    QSet<BasePage *> pages;
    for (const QString &word : qAsConst(*queryWords)) {
        const QSet<BasePage *> wordPages = pagesOfPrefix(word);
        if (pages.isEmpty())
            pages = wordPages;
        else
            pages.intersect(wordPages);
    }
    // The pages come out of a hash set, so their order is arbitrary.
    return pages.values();
}
