/*
 * Runs the searches and turns their reports into rows. search() clears the old rows, ends the
 * previous thread and starts a new one under a new number. The reports come back queued to this
 * object's thread and are checked against that number before they add a row or are passed on. The
 * banner fills the scroll area until the first text arrives, then gives way to the row list for
 * good.
 */
#include "PanelResultsTranslationMessage.h"

#include "ItemResultMessageTranslation.h"
#include "ScrollAreaResultsTranslationMessage.h"
#include "TranslationMessageTool/ThreadResultsTranslationMessage.h"

#include <QScrollArea>
#include <QVBoxLayout>

PanelResultsTranslationMessage::PanelResultsTranslationMessage(TranslationMessageToolContext *context,
                                                               QWidget *parent)
    : QWidget(parent), mContext(context)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    mScrollArea = new QScrollArea(this);
    mScrollArea->setWidgetResizable(true);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(mScrollArea);

    mResults = new QWidget();
    // The Maximum policy keeps the list at its size hint, so a few rows are not stretched over the
    // whole viewport.
    mResults->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    mResultsLayout = new QVBoxLayout(mResults);
    mResultsLayout->setContentsMargins(0, 0, 0, 0);
    mResultsLayout->setSpacing(10);
    // The panel owns the list until showResults() gives it to the scroll area, so it is freed even
    // if no text ever arrives.
    mResults->setParent(this);
    mResults->hide();

    mBanner = new ScrollAreaResultsTranslationMessage();
    mScrollArea->setWidget(mBanner);
}

PanelResultsTranslationMessage::~PanelResultsTranslationMessage()
{
    stopSearch();
}

QList<ItemResultMessageTranslation *> PanelResultsTranslationMessage::rows() const
{
    QList<ItemResultMessageTranslation *> rows;
    for (int i = 0; i < mResultsLayout->count(); ++i) {
        if (auto *row = qobject_cast<ItemResultMessageTranslation *>(mResultsLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

ThreadResultsTranslationMessage *PanelResultsTranslationMessage::searchThread() const
{
    return mThread;
}

void PanelResultsTranslationMessage::setCurrentItem(ItemResultMessageTranslation *row)
{
    if (mCurrentRow && mCurrentRow != row)
        mCurrentRow->closeEditor();
    mCurrentRow = row;
}

void PanelResultsTranslationMessage::stopSearch()
{
    if (!mThread)
        return;
    // This only sets a flag that the thread has to poll; wait() then blocks the caller until the
    // thread has returned.
    mThread->requestInterruption();
    mThread->wait();
}

void PanelResultsTranslationMessage::removeRows()
{
    while (QLayoutItem *item = mResultsLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Deletion waits for the event loop, so the row is hidden now; otherwise it would stay
            // painted outside the layout.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void PanelResultsTranslationMessage::search()
{
    if (mCurrentRow)
        mCurrentRow->closeEditor();
    mCurrentRow = nullptr;
    removeRows();
    // Walking the project is not safe from two threads at once: the earlier
    // search stops at its next page and ends before this one starts.
    stopSearch();
    // Waiting for the old thread does not remove reports it has already queued. Example: rows of
    // search 1 still pending when the number becomes 2 arrive with number == 1 and are dropped.
    const int number = ++mSearchNumber;
    // The thread searches a copy: the criteria, languages and index of this
    // search stay as they are while the user goes on typing.
    auto *thread = new ThreadResultsTranslationMessage(*mContext);
    mThread = thread;
    connect(thread, &ThreadResultsTranslationMessage::globalInfoRetrieved, this,
            [this, number](const GlobalSearchResultTranslationInfo &info) {
                if (number == mSearchNumber)
                    emit globalInfoRetrieved(info);
            });
    connect(thread, &ThreadResultsTranslationMessage::infoRetrieved, this,
            [this, number](const WrapperResultTranslationItem &item) {
                if (number == mSearchNumber)
                    onInfoRetrieved(item);
            });
    connect(thread, &QThread::finished, this, [this, number] {
        if (number == mSearchNumber)
            emit searchFinished();
    });
    thread->start(QThread::InheritPriority);
}

void PanelResultsTranslationMessage::showResults()
{
    if (!mBanner)
        return;
    // Takes the banner back from the scroll area before deleting it; the null pointer then marks
    // the switch as done.
    mScrollArea->takeWidget();
    delete mBanner;
    mBanner = nullptr;
    mScrollArea->setWidget(mResults);
    mResults->show();
}

void PanelResultsTranslationMessage::onInfoRetrieved(const WrapperResultTranslationItem &item)
{
    showResults();
    // Checked against the live context, not the thread's copy. The banner is gone by now even if
    // this text gets no row.
    if (mContext->criterias.filterModified() && !mContext->isEdited(item.text))
        return;
    mResultsLayout->addWidget(new ItemResultMessageTranslation(this, mContext, item, mResults));
}
