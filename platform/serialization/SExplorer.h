#pragma once

#include "SContext.h"

// Visitor of persistent objects: Serializable::explore() walks the members of
// an object and calls handle() for it and for every nested object, before
// their own members, and handleKept() for every piece of XML kept as it was
// read (elements of classes this program cannot create, subtree members).
class SExplorer : public SContext
{
public:
    SExplorer() = default;
    virtual void handle(Serializable *object) = 0;
    virtual void handleKept(const SXmlSubtree &) {}

protected:
    void visitObject(Serializable *object) override { handle(object); }
    void visitKeptXml(const SXmlSubtree &kept) override { handleKept(kept); }
};
