#include "SExplorerLinksAndAnchors.h"

#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/BasePageData.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "Project/BasePage.h"

SExplorerLinksAndAnchors::SExplorerLinksAndAnchors(BasePage *page) : mPage(page), mPageUid(page->uid())
{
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
    EntityLinkBase *target = link->linkTarget();
    if (auto *pageTarget = dynamic_cast<EntityRefPage *>(target)) {
        if (pageTarget->pageUid() != mPageUid)
            return;
        addLinkingPage();
        addAnchorLink(pageTarget->anchorUid());
    } else if (auto *anchorTarget = dynamic_cast<EntityRefAnchor *>(target)) {
        addLinkingPage();
        addAnchorLink(anchorTarget->anchorUid());
    }
}

void SExplorerLinksAndAnchors::addAnchorLink(const QString &anchorUid)
{
    if (mAnchorUids.contains(anchorUid))
        mAnchorLinkingPages[anchorUid].insert(mExploredPageUid);
}
