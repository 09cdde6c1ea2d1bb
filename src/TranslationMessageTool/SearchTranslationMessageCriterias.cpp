/*
 * Passes the search criteria through the serialization context under fixed keys and tells whether
 * the query filters texts.
 */
#include "SearchTranslationMessageCriterias.h"

#include "SContext.h"

bool SearchTranslationMessageCriterias::isQueryFilterActive() const
{
    // The switch has no effect by itself: with an empty query no text is filtered out.
    return mRetrieveOnlyMatching && !mQuery.isEmpty();
}

void SearchTranslationMessageCriterias::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("filter_modified"), mFilterModified);
    c.sync(QStringLiteral("filter_tr_to_do"), mFilterTrToDo);
    c.sync(QStringLiteral("RetrieveOnlyItemsMatchingQuery"), mRetrieveOnlyMatching);
    c.sync(QStringLiteral("filtered_pages"), mFilteredPages);
    c.sync(QStringLiteral("query"), mQuery);
}
