#pragma once

#include <QString>

class SynchronizationProjectContext;

// What the pages of a generation run are published as, compared with the
// last run of the same change log, which keeps it as two keys without
// files: the file name of every page in every language, and what makes a
// page listed or left out by the lists of pages (kept from search engines,
// protected, under construction).
class PublishedPagesRecord
{
public:
    // The run's context, not owned; its project and languages are set.
    explicit PublishedPagesRecord(SynchronizationProjectContext *context) : mContext(context) {}

    // Reports the pages published under another name than their own as
    // warnings of the run. When a page's file name changed since the last
    // run (a page renamed, removed or added), every page is written again,
    // with its links, and the language index is renewed; when the names or
    // the listing changed, the search indexes and the sitemap are renewed.
    // Nothing is renewed when the change log is empty: everything is
    // written then.
    void follow();

private:
    void reportRenamedPages();
    QString namesKey();
    QString listingKey() const;
    // Marks the key met; false when the change log lacked it, which it then
    // records.
    bool meet(const QString &key);

    SynchronizationProjectContext *mContext;
};
