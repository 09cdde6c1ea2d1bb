#pragma once

#include "Serializable.h"
#include "SmtTextBlockData.h"

#include <QList>

// A multilingual rich text: its blocks, in order.
class SmtTextContainerData : public Serializable
{
    S_OBJECT(SmtTextContainerData)
public:
    int blockCount() const { return mBlocks.size(); }
    SmtTextBlockData &block(int index) { return mBlocks[index]; }
    // Leaves exactly one block: the first, or a new empty one.
    void forceOneBlock();

    void sync() override;

private:
    QList<SmtTextBlockData> mBlocks;
};
