#pragma once

#include "SXmlSubtree.h"

#include <QVector>

class SContext;
class Serializable;
struct SXmlElement;

// Untyped side of SmartList: what an element needs to leave its list when it
// is deleted or moved to another list, and the elements of a file that the
// list could not hold.
class SmartListBase
{
public:
    // An element read from a file whose class this program cannot create
    // (or of a class the list cannot hold). It is kept as the XML it was read
    // from and written back unchanged at its place among the others.
    struct KeptElement
    {
        // How many elements of the list come before it.
        int position = 0;
        SXmlSubtree content;
    };

    virtual ~SmartListBase() = default;

    // The kept elements, in list order.
    const QVector<KeptElement> &keptElements() const { return mKept; }

protected:
    friend class Serializable;
    friend class SContext;
    // Takes the element out of the list without deleting it.
    virtual void detachItem(Serializable *item) = 0;
    static void setParentOf(Serializable *item, SmartListBase *parent);
    static SmartListBase *parentOf(const Serializable *item);
    // Takes the element out of the list that owns it, if any.
    static void detachFromParent(Serializable *item);

    void keepElement(int position, const SXmlElement &element);
    void clearKept() { mKept.clear(); }
    // Keeps the kept elements at their place among the others when an
    // element is inserted at the index (delta 1) or taken from it (delta -1).
    void shiftKept(int index, int delta);
    // Adds the kept elements of the source, its positions moved by offset.
    void appendKept(const SmartListBase &source, int offset);

private:
    QVector<KeptElement> mKept;
};
