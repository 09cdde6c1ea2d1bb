#pragma once

#include "Serializable.h"

// How the page tree sorts the pages.
class ProjectPageViewSettings : public Serializable
{
    S_OBJECT(ProjectPageViewSettings)
public:
    int typePageSorting() const { return mTypePageSorting; }
    void setTypePageSorting(int type) { mTypePageSorting = type; }

    void sync() override;

private:
    int mTypePageSorting = 0;
};
