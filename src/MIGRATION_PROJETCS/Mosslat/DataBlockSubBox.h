#pragma once

#include "BaseDataBlock.h"
#include "DataBox.h"

// A block of a grid row that holds a container of rows of its own.
class DataBlockSubBox : public BaseDataBlock
{
    S_OBJECT(DataBlockSubBox)
public:
    DataBox &box() { return mBox; }

    void sync() override;
    void copy(const Serializable &other) override;

private:
    DataBox mBox;
};
