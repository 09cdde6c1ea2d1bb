#include "DataRow.h"

#include "SContext.h"

void DataRow::sync()
{
    BaseDataRow::sync();
    context().sync(QStringLiteral("jumps"), mJumps);
    context().sync(QStringLiteral("block"), mBlocks);
}

void DataRow::copy(const Serializable &other)
{
    const auto *source = dynamic_cast<const DataRow *>(&other);
    // Emptying the blocks first would delete the blocks to be copied.
    if (!source || source == this)
        return;
    Serializable::operator=(*source);
    mJumps = source->mJumps;
    mBlocks.clear();
    mBlocks.appendNewList(source->mBlocks);
}
