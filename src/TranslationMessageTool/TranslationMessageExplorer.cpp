/*
 * Walks the project and collects the texts that the search criteria let through, with their pages.
 * onBeginExplore picks up the thread's interruption request, after which handle ignores every
 * object. handle offers each object to the block tracker first, casts the others to texts and
 * leaves the choice to keeps. The query words must already be in the context when the walk starts.
 */
#include "TranslationMessageExplorer.h"

#include "SmtMultiLangTextItem.h"
#include "StringUtils.h"
#include "TranslationMessageToolContext.h"

#include <QThread>

namespace {

// Returned by reference, so that the setter and onBeginExplore work on the same hook.
std::function<void(BasePage *)> &pageEntryHook()
{
    static std::function<void(BasePage *)> hook;
    return hook;
}

} // namespace

TranslationMessageExplorer::TranslationMessageExplorer(const TranslationMessageToolContext &context)
    : SExplorerProject(Visit::ReadsOnly), mContext(context)
{
    setWithTemplates(false);
}

void TranslationMessageExplorer::setPageEntryHook(std::function<void(BasePage *)> hook)
{
    pageEntryHook() = std::move(hook);
}

void TranslationMessageExplorer::onBeginExplore()
{
    if (mStopped)
        return;
    if (elementKind() == ELEM_PAGE_BODY && pageEntryHook())
        pageEntryHook()(currentPage());
    // Read after the hook, so that a stop requested while the hook holds the search is seen at
    // once.
    mStopped = QThread::currentThread()->isInterruptionRequested();
}

void TranslationMessageExplorer::handle(Serializable *object)
{
    if (mStopped || mBlocks.recordBlock(object))
        return;
    SmtMultiLangTextItem *text = mTexts.cast(object);
    if (!text)
        return;
    const bool html = mBlocks.takeIsHtml(text);
    if (!keeps(text))
        return;
    mItems.append(WrapperResultTranslationItem{elementKind(), currentPage(), text, html});
    mPagesWithTexts.insert(currentPage());
}

bool TranslationMessageExplorer::keeps(SmtMultiLangTextItem *text) const
{
    const QString source = text->toPlainText(mContext.lang1);
    const QString target = text->toPlainText(mContext.lang2);
    if (source.isEmpty() && target.isEmpty())
        return false;
    // A translation is done when it is no older than its source: with the source set at 10:00, a
    // target of 09:00 is still to do and one of 10:00 is done. An empty target is to do whatever
    // its date.
    if (mContext.criterias.filterTranslationToDo() && !target.isEmpty() &&
        !(mContext.modificationDate(text, mContext.lang2) < mContext.modificationDate(text, mContext.lang1)))
        return false;
    if (mContext.criterias.isQueryFilterActive() && !matchesQuery(source) && !matchesQuery(target))
        return false;
    return true;
}

bool TranslationMessageExplorer::matchesQuery(const QString &text) const
{
    if (mContext.queryWords.isEmpty())
        return false;
    // A query word may sit inside a longer one here: art is found in part, whereas the page index
    // matches only the start of words.
    const QString normalized = StringUtils::normalizeTextForSearch(text);
    for (const QString &word : mContext.queryWords) {
        if (!normalized.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}
