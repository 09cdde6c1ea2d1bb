/*
 * Syncs and copies a block together with its nested box; a source of another type, or the block
 * itself, changes nothing.
 */
#include "DataBlockSubBox.h"

#include "SContext.h"

void DataBlockSubBox::sync()
{
    BaseDataBlock::sync();
    context().sync(QStringLiteral("box"), mBox);
}

void DataBlockSubBox::copy(const Serializable &other)
{
    const auto *source = dynamic_cast<const DataBlockSubBox *>(&other);
    if (!source || source == this)
        return;
    copyBlockFrom(*source);
    mBox.copy(source->mBox);
}
