/*
 * Settles the anchor ids of a page in one pass: collects the id each anchor asks for, makes the
 * list unique and files the results by anchor uid.
 */
#include "PageAnchorIds.h"

#include "DataWebAnchor.h"
#include "HTMLUtils.h"
#include "Project/BasePage.h"
#include "StringUtils.h"

PageAnchorIds::PageAnchorIds(const BasePage *page)
{
    if (!page)
        return;
    const QList<DataWebAnchor *> anchors = page->anchorItems();
    QStringList asked;
    for (const DataWebAnchor *anchor : anchors)
        asked.append(askedId(*anchor));
    // Names are matched to anchors by index, so this list must keep the order and length of the
    // asked ids.
    const QStringList given = StringUtils::uniqueNames(asked);
    for (int i = 0; i < anchors.size(); ++i)
        mIds.insert(anchors.at(i)->getUID(), given.at(i));
}

QString PageAnchorIds::askedId(const DataWebAnchor &anchor)
{
    const QString id = anchor.htmlId();
    if (!id.isEmpty())
        return id;
    return HTMLUtils::formatCompliantcssId(QStringLiteral("anchor_unamed_") + anchor.getUID());
}
