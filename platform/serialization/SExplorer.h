#pragma once

#include "SContext.h"

// Visitor of persistent objects: Serializable::explore() walks the members of
// an object and calls handle() for it and for every nested object, before
// their own members, and handleKept() for every piece of XML kept as it was
// read (elements of classes this program cannot create, subtree members).
// An explorer that only reads what it meets says so (Visit::ReadsOnly): its
// walk then writes nothing into the objects, and may run on a thread of its
// own while the objects are shown, read or written on theirs.
class SExplorer : public SContext
{
public:
    explicit SExplorer(Visit visit = Visit::ChangesObjects) : SContext(visit) {}
    virtual void handle(Serializable *object) = 0;
    virtual void handleKept(const SXmlSubtree &) {}

protected:
    void visitObject(Serializable *object) override { handle(object); }
    void visitKeptXml(const SXmlSubtree &kept) override { handleKept(kept); }
};
