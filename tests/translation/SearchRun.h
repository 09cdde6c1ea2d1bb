#pragma once

#include "DatasMultiPart/BasePageData.h"
#include "Project/BasePage.h"
#include "TranslationMessageTool/ThreadResultsTranslationMessage.h"

#include <QPointer>
#include <QtTest>

// One search thread started as the results panel starts it, its reports
// received on the test's thread.
class SearchRun : public QObject
{
    Q_OBJECT

public:
    explicit SearchRun(const TranslationMessageToolContext &context)
    {
        mThread = new ThreadResultsTranslationMessage(context);
        connect(mThread, &ThreadResultsTranslationMessage::globalInfoRetrieved, this,
                [this](const GlobalSearchResultTranslationInfo &info) {
                    mInfo = info.pages;
                    ++mInfoCount;
                });
        connect(mThread, &ThreadResultsTranslationMessage::infoRetrieved, this,
                [this](const WrapperResultTranslationItem &item) { mItems.append(item); });
        connect(mThread, &QThread::finished, this, [this] { mFinished = true; });
        mThread->start(QThread::InheritPriority);
    }

    ThreadResultsTranslationMessage *thread() const { return mThread; }
    // True once the thread ended and every report before its end arrived.
    bool isFinished() const { return mFinished; }
    int infoCount() const { return mInfoCount; }

    // The reported pages by label, "[project]" for the project document.
    QStringList infoLabels() const
    {
        QStringList labels;
        for (BasePage *page : mInfo)
            labels << labelOf(page);
        labels.sort();
        return labels;
    }
    // The delivered texts, in order, in the language.
    QStringList texts(const QString &lang) const
    {
        QStringList texts;
        for (const WrapperResultTranslationItem &item : mItems)
            texts << item.text->toPlainText(lang);
        return texts;
    }
    const QList<WrapperResultTranslationItem> &items() const { return mItems; }

    static QString labelOf(BasePage *page)
    {
        return page ? page->pageData()->label() : QStringLiteral("[project]");
    }

private:
    QPointer<ThreadResultsTranslationMessage> mThread;
    QSet<BasePage *> mInfo;
    int mInfoCount = 0;
    QList<WrapperResultTranslationItem> mItems;
    bool mFinished = false;
};
