#pragma once

#include "GlobalSearchResultTranslationInfo.h"
#include "Thread.h"
#include "TranslationMessageToolContext.h"
#include "WrapperResultTranslationItem.h"

// One site-texts search: walks the project on its own thread with its own
// copy of the tool's context, reports the pages matching the query, then
// each text to show. It only reads the project; the site-search data must be
// up to date before it starts. Asked to stop, it ends without reporting.
class ThreadResultsTranslationMessage : public Thread
{
    Q_OBJECT

public:
    explicit ThreadResultsTranslationMessage(const TranslationMessageToolContext &context,
                                             QObject *parent = nullptr);

signals:
    void globalInfoRetrieved(const GlobalSearchResultTranslationInfo &info);
    void infoRetrieved(const WrapperResultTranslationItem &item);

protected:
    void run() override;

private:
    // The pages whose texts may be delivered: those picked, else those of
    // the query (every page when the query matches none).
    QSet<BasePage *> pageFilter(const QList<BasePage *> &allPages, const QList<BasePage *> &matching) const;

    TranslationMessageToolContext mContext;
};
