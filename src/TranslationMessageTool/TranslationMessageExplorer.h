#pragma once

#include "ClassCastCache.h"
#include "WebSynchronization/BlockTextTracker.h"
#include "WebSynchronization/SExplorerProject.h"
#include "WrapperResultTranslationItem.h"

#include <QSet>

#include <functional>

class TranslationMessageToolContext;

// Collects, in the order met, the multilingual texts of the project that the
// site-texts search keeps (non-empty in one of the two languages, pending
// when asked, holding the query words when asked) and the pages holding
// them, each text marked rich or plain (BlockTextTracker). Templates are
// visited once, as pages of their own. Once the thread is asked to stop, it
// keeps nothing more from the next page on.
class TranslationMessageExplorer : public SExplorerProject
{
public:
    // The context is read only and must outlive the explorer.
    explicit TranslationMessageExplorer(const TranslationMessageToolContext &context);

    void handle(Serializable *object) override;
    void onBeginExplore() override;

    // Whether the text holds every query word, ignoring case; false without
    // query words.
    bool matchesQuery(const QString &text) const;

    const QList<WrapperResultTranslationItem> &items() const { return mItems; }
    const QSet<BasePage *> &pagesWithTexts() const { return mPagesWithTexts; }
    bool isStopped() const { return mStopped; }

    // Called on the search thread as a page body is entered; lets a test hold
    // a search at a page.
    static void setPageEntryHook(std::function<void(BasePage *)> hook);

private:
    bool keeps(SmtMultiLangTextItem *text) const;

    const TranslationMessageToolContext &mContext;
    ClassCastCache<SmtMultiLangTextItem> mTexts;
    BlockTextTracker mBlocks;
    QList<WrapperResultTranslationItem> mItems;
    QSet<BasePage *> mPagesWithTexts;
    bool mStopped = false;
};
