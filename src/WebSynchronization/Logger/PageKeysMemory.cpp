/*
 * Decides whether a page needs a new walk by comparing it with a snapshot stored under its uid. A
 * walk ends in remember, which takes the snapshot through describe; a later run asks keysOf, which
 * returns the keys only if every compared part still matches.
 */
#include "PageKeysMemory.h"

#include "DatasMultiPart/BasePageData.h"
#include "Project/BasePage.h"

#include <algorithm>

void PageKeysMemory::describe(BasePage *page, Entry *entry)
{
    BasePageData *document = page->pageData();
    entry->document = document;
    entry->updateUid = document->syncInstance().uuidUpdate();
    entry->items.clear();
    entry->items.reserve(document->items().size());
    // Only the addresses are kept, in order, to be compared later; nothing here dereferences them.
    for (const DataSerializableItem *item : document->items())
        entry->items.append(item);
}

const QStringList *PageKeysMemory::keysOf(BasePage *page, const QString &signature) const
{
    if (!page->pageData() || page->isModified())
        return nullptr;
    const auto known = mPages.constFind(page->uid());
    if (known == mPages.cend() || known->signature != signature)
        return nullptr;
    // Every save gives the page a new update uid; the components are
    // compared too, for a change made without marking the page modified.
    BasePageData *document = page->pageData();
    if (document != known->document || document->syncInstance().uuidUpdate() != known->updateUid)
        return nullptr;
    const auto &items = document->items();
    // The sizes are compared first because std::equal reads as many stored elements as the page
    // has items.
    if (items.size() != known->items.size() || !std::equal(items.begin(), items.end(), known->items.cbegin()))
        return nullptr;
    // Points into the hash, so a later remember, forget or clear can invalidate it.
    return &known->keys;
}

void PageKeysMemory::remember(BasePage *page, const QString &signature, const QStringList &keys)
{
    if (!page->pageData())
        return;
    Entry &entry = mPages[page->uid()];
    describe(page, &entry);
    entry.signature = signature;
    entry.keys = keys;
}

void PageKeysMemory::forget(BasePage *page)
{
    mPages.remove(page->uid());
}
