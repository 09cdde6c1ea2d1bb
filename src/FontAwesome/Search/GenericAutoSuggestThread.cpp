/*
 * Runs one search, sending the start signal before it and the end signal after it.
 */
#include "GenericAutoSuggestThread.h"

GenericAutoSuggestThread::GenericAutoSuggestThread()
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void GenericAutoSuggestThread::startSearch(const QString &query)
{
    mQuery = query.simplified();
    start(QThread::InheritPriority);
}

void GenericAutoSuggestThread::run()
{
    // Interrupted before it began: not even the start is reported.
    if (isInterruptionRequested())
        return;
    emit searchStarted();
    search();
    if (!isInterruptionRequested())
        emit searchFinished();
}
