/*
 * Turns typing in a line edit into searches on separate threads. Each edit stores the text and
 * restarts the timer; its timeout launches a search, which first detaches and interrupts the one
 * before. mThread refers to the latest thread alone and becomes null by itself once that thread is
 * deleted.
 */
#include "GenericAutoSuggestBridge.h"

#include "GenericAutoSuggestThread.h"

#include <QLineEdit>
#include <QTimer>

namespace {

const int TYPING_PAUSE_MS = 300;

} // namespace

GenericAutoSuggestBridge::GenericAutoSuggestBridge(QLineEdit *lineEdit)
    : QObject(lineEdit), mTimer(new QTimer(this)), mLineEdit(lineEdit)
{
    mTimer->setSingleShot(true);
    mTimer->setInterval(TYPING_PAUSE_MS);
    connect(mTimer, &QTimer::timeout, this, &GenericAutoSuggestBridge::onTimeout);
    // textEdited follows the user's edits only: a text set with setText starts no search and
    // leaves mText as it was.
    connect(mLineEdit, &QLineEdit::textEdited, this, &GenericAutoSuggestBridge::onTextEdited);
}

GenericAutoSuggestBridge::~GenericAutoSuggestBridge()
{
    if (mThread)
        mThread->requestInterruption();
}

void GenericAutoSuggestBridge::onTextEdited(const QString &text)
{
    mText = text;
    // Starting a running timer restarts it: keystrokes at 0, 200 and 400 ms give one search, at
    // 700 ms.
    mTimer->start();
}

void GenericAutoSuggestBridge::onTimeout()
{
    launchSearch();
}

void GenericAutoSuggestBridge::launchSearch()
{
    if (mThread) {
        // Whatever the old search reports from now on is dropped: what it
        // reported before arrives ahead of the new search's start, which
        // clears it away.
        disconnect(mThread, nullptr, this, nullptr);
        mThread->requestInterruption();
        mThread.clear();
    }
    GenericAutoSuggestThread *thread = createThread();
    mThread = thread;
    connect(thread, &GenericAutoSuggestThread::searchStarted, this,
            &GenericAutoSuggestBridge::onSearchStarted);
    connect(thread, &GenericAutoSuggestThread::searchFinished, this,
            &GenericAutoSuggestBridge::onSearchFinished);
    connect(thread, &GenericAutoSuggestThread::suggestionFound, this,
            &GenericAutoSuggestBridge::onSuggestionFound);
    // Must come before the start, so that the items are in place and the subclass's signals
    // connected when the run begins.
    prepareThread(thread);
    thread->startSearch(mText);
}

GenericAutoSuggestThread *GenericAutoSuggestBridge::createThread()
{
    return new GenericAutoSuggestThread;
}
