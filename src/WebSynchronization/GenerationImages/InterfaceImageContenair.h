#pragma once

class SExplorerImagePage;

// Implemented by the records that show project pictures: before a page
// document is written they recompute their picture usages.
class InterfaceImageContenair
{
public:
    virtual ~InterfaceImageContenair() = default;
    virtual void updateImageUsages(SExplorerImagePage *) {}
};
