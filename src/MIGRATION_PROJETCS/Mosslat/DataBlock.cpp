/*
 * Copies from another DataBlock; an object of another type changes nothing.
 */
#include "DataBlock.h"

void DataBlock::copy(const Serializable &other)
{
    if (const auto *source = dynamic_cast<const DataBlock *>(&other))
        copyBlockFrom(*source);
}
