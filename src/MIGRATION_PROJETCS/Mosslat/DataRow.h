#pragma once

#include "BaseDataBlock.h"
#include "BaseDataRow.h"
#include "DataJump.h"
#include "SmartList.h"

#include <QList>

// A row of blocks, with the line breaks that split it on smaller screens.
class DataRow : public BaseDataRow
{
    S_OBJECT(DataRow)
public:
    QList<DataJump> &jumps() { return mJumps; }
    SmartList<BaseDataBlock> &blocks() { return mBlocks; }
    const SmartList<BaseDataBlock> &blocks() const { return mBlocks; }

    void sync() override;
    void copy(const Serializable &other) override;

private:
    QList<DataJump> mJumps;
    SmartList<BaseDataBlock> mBlocks;
};
