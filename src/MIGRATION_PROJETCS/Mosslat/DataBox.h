#pragma once

#include "BaseDataBox.h"

// The container nested in a container block (DataBlockSubBox).
class DataBox : public BaseDataBox
{
    S_OBJECT(DataBox)
public:
    void copy(const Serializable &other) override;
};
