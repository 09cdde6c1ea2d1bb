#pragma once

#include "SContext.h"

// Visitor of persistent objects: Serializable::explore() walks the members of
// an object and calls handle() for it and for every nested object, before
// their own members.
class SExplorer : public SContext
{
public:
    SExplorer() = default;
    virtual void handle(Serializable *object) = 0;

protected:
    void visitObject(Serializable *object) override { handle(object); }
};
