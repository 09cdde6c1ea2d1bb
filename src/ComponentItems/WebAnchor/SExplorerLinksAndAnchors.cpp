/*
 * Records which pages link to the target page and to its anchors. The explorer passes objects to
 * handle(), which keeps only page links to the target and files them under the explored page's
 * uid, so that uid must be set before a page is explored.
 */
#include "SExplorerLinksAndAnchors.h"

#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/BasePageData.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "Project/BasePage.h"

SExplorerLinksAndAnchors::SExplorerLinksAndAnchors(BasePage *page) : mPage(page), mPageUid(page->uid())
{
    // Without page data no anchor is known, but links to the page itself are still counted.
    if (!page->pageData())
        return;
    for (const DataWebAnchor *anchor : page->pageData()->anchors())
        mAnchorUids.insert(anchor->getUID());
}

void SExplorerLinksAndAnchors::handle(Serializable *object)
{
    auto *link = dynamic_cast<EntityLink *>(object);
    if (!link || link->type() != LINK_PAGE)
        return;
    // Only a link that names the target page counts: an anchor target names
    // no page, whatever anchor uid it holds.
    auto *target = dynamic_cast<const EntityRefPage *>(link->linkTargetConst());
    if (!target || target->pageUid() != mPageUid)
        return;
    // The page counts as linking even when the anchor uid is empty or unknown.
    addLinkingPage();
    addAnchorLink(target->anchorUid());
}

void SExplorerLinksAndAnchors::addAnchorLink(const QString &anchorUid)
{
    // The entry is created at the first link; being a set, it holds a page once however many links
    // it has.
    if (mAnchorUids.contains(anchorUid))
        mAnchorLinkingPages[anchorUid].insert(mExploredPageUid);
}
