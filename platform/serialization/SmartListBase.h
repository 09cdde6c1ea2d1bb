#pragma once

class Serializable;

// Untyped side of SmartList: what an element needs to leave its list when it
// is deleted or moved to another list.
class SmartListBase
{
public:
    virtual ~SmartListBase() = default;

protected:
    friend class Serializable;
    // Takes the element out of the list without deleting it.
    virtual void detachItem(Serializable *item) = 0;
    static void setParentOf(Serializable *item, SmartListBase *parent);
    static SmartListBase *parentOf(const Serializable *item);
    // Takes the element out of the list that owns it, if any.
    static void detachFromParent(Serializable *item);
};
