#pragma once

#include "BaseDataBlock.h"

// A block of a grid row that holds a component.
class DataBlock : public BaseDataBlock
{
    S_OBJECT(DataBlock)
public:
    void copy(const Serializable &other) override;
};
