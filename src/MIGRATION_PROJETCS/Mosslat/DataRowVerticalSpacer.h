#pragma once

#include "BaseDataRow.h"

// A row that only makes vertical space: it has no member of its own.
class DataRowVerticalSpacer : public BaseDataRow
{
    S_OBJECT(DataRowVerticalSpacer)
};
