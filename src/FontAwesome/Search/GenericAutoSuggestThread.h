#pragma once

#include <QString>
#include <QThread>

// One search of a search-as-you-type field, run on its own thread: it
// reports its matches one by one through queued signals. A subclass writes
// the search; it tests isInterruptionRequested() before each item.
//
// The thread object has no parent and deletes itself once its run has
// ended: whoever starts it only requests its interruption, never deletes it.
class GenericAutoSuggestThread : public QThread
{
    Q_OBJECT
public:
    GenericAutoSuggestThread();

    // Stores the query, whitespace simplified, and starts the run.
    void startSearch(const QString &query);
    QString query() const { return mQuery; }
    // A search ends once more matches than this were reported.
    int limit() const { return mLimit; }

signals:
    void searchStarted();
    // Only after a run that was not interrupted.
    void searchFinished();
    void suggestionFound(const QString &suggest);

protected:
    void run() override;
    virtual void search() {}
    void setLimit(int limit) { mLimit = limit; }

private:
    QString mQuery;
    int mLimit = 1000;
};
