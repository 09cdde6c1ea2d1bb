#include "PageKeysMemory.h"

#include "DatasMultiPart/BasePageData.h"
#include "Project/BasePage.h"

void PageKeysMemory::describe(BasePage *page, Entry *entry)
{
    BasePageData *document = page->pageData();
    entry->document = document;
    entry->updateUid = document->syncInstance().uuidUpdate();
    entry->items.clear();
    entry->items.reserve(document->items().size());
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
    Entry now;
    describe(page, &now);
    if (now.document != known->document || now.updateUid != known->updateUid || now.items != known->items)
        return nullptr;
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
