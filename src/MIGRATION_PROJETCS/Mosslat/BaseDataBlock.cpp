/*
 * Syncs a block's geometries under "resp" and copies them, with the base state, for the derived
 * blocks.
 */
#include "BaseDataBlock.h"

#include "SContext.h"

void BaseDataBlock::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("resp"), mResp);
}

void BaseDataBlock::copyBlockFrom(const BaseDataBlock &other)
{
    Serializable::operator=(other);
    mResp = other.mResp;
}
