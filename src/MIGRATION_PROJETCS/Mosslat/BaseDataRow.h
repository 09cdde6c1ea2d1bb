#pragma once

#include "Serializable.h"

// A row of a grid container: a row of blocks (DataRow) or a vertical spacer
// (DataRowVerticalSpacer). Held by the "rows" smart list of its container.
class BaseDataRow : public Serializable
{
    S_OBJECT(BaseDataRow)
};
