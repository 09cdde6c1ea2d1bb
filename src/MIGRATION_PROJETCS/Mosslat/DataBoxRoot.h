#pragma once

#include "BaseDataBox.h"

// A top-level container of a page's grid layout, held by value in the
// layout's "boxes" list.
class DataBoxRoot : public BaseDataBox
{
    S_OBJECT(DataBoxRoot)
};
