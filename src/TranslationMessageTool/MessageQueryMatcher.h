#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>

class BasePage;
class Project;

// The word index of pages the site-texts search matches a query against,
// made from the site-search data of the project document (the null page)
// and of every page and template, in the languages given at the reset.
class MessageQueryMatcher
{
public:
    // Forgets the index; the next build reads the project in the languages.
    void reset(Project *project, const QStringList &languages);
    // Reads the index when it is not built yet.
    void build();
    bool isBuilt() const { return mBuilt; }
    // The pages matching the query (its search words in queryWords): for each
    // word the pages of every index word starting with it, intersected with
    // those of the words before; an intersection that became empty is
    // replaced by the next word's pages.
    QList<BasePage *> computePages(const QString &query, QStringList *queryWords) const;

private:
    void addWordsOf(const QMap<QString, int> &words, BasePage *page);
    QSet<BasePage *> pagesOfPrefix(const QString &prefix) const;

    QMap<QString, QSet<BasePage *>> mWordPages;
    bool mBuilt = false;
    QStringList mLanguages;
    Project *mProject = nullptr;
};
