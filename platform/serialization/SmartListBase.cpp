/*
 * Maintains each element's back pointer to its owning list, and the positions of elements kept as
 * XML beside the typed ones.
 */
#include "SmartListBase.h"

#include "Serializable.h"

void SmartListBase::setParentOf(Serializable *item, SmartListBase *parent)
{
    item->mSmartListParent = parent;
}

SmartListBase *SmartListBase::parentOf(const Serializable *item)
{
    return item->mSmartListParent;
}

void SmartListBase::detachFromParent(Serializable *item)
{
    if (SmartListBase *parent = item->mSmartListParent)
        parent->detachItem(item);
}

void SmartListBase::keepElement(int position, const SXmlElement &element)
{
    KeptElement kept;
    kept.position = position;
    kept.content.readElement(element);
    mKept.append(kept);
}

void SmartListBase::shiftKept(int index, int delta)
{
    for (KeptElement &kept : mKept) {
        // Strictly greater: a kept element at position 2 stays ahead of an element inserted at 2,
        // while taking index 1 moves it to 1.
        if (kept.position > index)
            kept.position += delta;
    }
}

void SmartListBase::appendKept(const SmartListBase &source, int offset)
{
    for (KeptElement kept : source.mKept) {
        kept.position += offset;
        mKept.append(kept);
    }
}
