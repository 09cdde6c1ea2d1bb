#pragma once

#include "Serializable.h"

#include <QStringList>

// What the site-texts tool searches for: the query, the pages picked (page
// uid, or "[project]" for the project document) and the filter switches.
class SearchTranslationMessageCriterias : public Serializable
{
    S_OBJECT(SearchTranslationMessageCriterias)
public:
    // The key of the project document among the picked pages.
    static QString projectKey() { return QStringLiteral("[project]"); }

    bool filterModified() const { return mFilterModified; }
    void setFilterModified(bool on) { mFilterModified = on; }
    bool filterTranslationToDo() const { return mFilterTrToDo; }
    void setFilterTranslationToDo(bool on) { mFilterTrToDo = on; }
    bool retrieveOnlyItemsMatchingQuery() const { return mRetrieveOnlyMatching; }
    void setRetrieveOnlyItemsMatchingQuery(bool on) { mRetrieveOnlyMatching = on; }
    QStringList filteredPages() const { return mFilteredPages; }
    void setFilteredPages(const QStringList &keys) { mFilteredPages = keys; }
    QString query() const { return mQuery; }
    void setQuery(const QString &query) { mQuery = query; }

    // Texts are kept only when they hold every query word.
    bool isQueryFilterActive() const;

    void sync() override;

private:
    bool mFilterModified = false;
    bool mFilterTrToDo = false;
    bool mRetrieveOnlyMatching = false;
    QStringList mFilteredPages;
    QString mQuery;
};
