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
