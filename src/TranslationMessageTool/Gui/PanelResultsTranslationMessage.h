#pragma once

#include "TranslationMessageTool/GlobalSearchResultTranslationInfo.h"
#include "TranslationMessageTool/WrapperResultTranslationItem.h"

#include <QPointer>
#include <QWidget>

class ItemResultMessageTranslation;
class QScrollArea;
class QVBoxLayout;
class ScrollAreaResultsTranslationMessage;
class ThreadResultsTranslationMessage;
class TranslationMessageToolContext;

// The rows of the texts the site-texts search delivers. Each search runs on
// a thread of its own over a copy of the context, one at a time: a new search
// stops the running one first; reports of a replaced search are dropped.
class PanelResultsTranslationMessage : public QWidget
{
    Q_OBJECT

public:
    // The context belongs to the dialog and outlives the panel.
    PanelResultsTranslationMessage(TranslationMessageToolContext *context, QWidget *parent = nullptr);
    ~PanelResultsTranslationMessage() override;

    // Closes the editor of the current row (when it still exists) and keeps
    // the row as current.
    void setCurrentItem(ItemResultMessageTranslation *row);
    // Asks the running search to stop and waits for its thread to end.
    void stopSearch();
    QList<ItemResultMessageTranslation *> rows() const;
    // The latest search's thread until it is deleted, after its end.
    ThreadResultsTranslationMessage *searchThread() const;
    bool isSearching() const { return !mThread.isNull(); }

public slots:
    void search();
    void onInfoRetrieved(const WrapperResultTranslationItem &item);

signals:
    void globalInfoRetrieved(const GlobalSearchResultTranslationInfo &info);
    void searchFinished();

private:
    void removeRows();
    void showResults();

    TranslationMessageToolContext *mContext;
    QPointer<ThreadResultsTranslationMessage> mThread;
    QPointer<ItemResultMessageTranslation> mCurrentRow;
    QScrollArea *mScrollArea;
    QWidget *mResults;
    QVBoxLayout *mResultsLayout;
    ScrollAreaResultsTranslationMessage *mBanner;
    // The number of the latest search: reports of earlier ones are dropped.
    int mSearchNumber = 0;
};
