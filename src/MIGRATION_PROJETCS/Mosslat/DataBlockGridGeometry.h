#pragma once

#include "DatasMultiPart/DatasResponsive/DatasResponsiveObject.h"

// Where a grid block lies on one screen class: its first column, the number
// of columns it spans and whether it is shown there.
class DataBlockGridGeometry : public DatasResponsiveObject
{
    S_OBJECT(DataBlockGridGeometry)
public:
    int indexStart() const { return mIndexStart; }
    void setIndexStart(int column) { mIndexStart = column; }
    int weight() const { return mWeight; }
    void setWeight(int columns) { mWeight = columns; }
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    void sync() override;
    void copy(const Serializable &other) override;

private:
    int mIndexStart = 0;
    int mWeight = 1;
    bool mVisible = true;
};
