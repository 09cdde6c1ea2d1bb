#pragma once

#include "DataBlockGridGeometry.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"

// A block of a grid row: where it lies on each screen class.
class BaseDataBlock : public Serializable
{
    S_OBJECT(BaseDataBlock)
public:
    // The geometry of the key's screen class; see DatasResponsive::get.
    DataBlockGridGeometry *geometry(const ScreenKey &key) { return mResp.get(key); }
    DatasResponsive<DataBlockGridGeometry> &resp() { return mResp; }

    void sync() override;

protected:
    // The uid and the geometries of the other block, as copies.
    void copyBlockFrom(const BaseDataBlock &other);

private:
    DatasResponsive<DataBlockGridGeometry> mResp;
};
