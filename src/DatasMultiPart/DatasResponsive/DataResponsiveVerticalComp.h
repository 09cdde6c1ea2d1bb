#pragma once

#include "DataResponsiveVisibilityComp.h"
#include "NumberRange.h"

// The per-screen record of an item placed only vertically (web anchors):
// its vertical position in page pixels.
class DataResponsiveVerticalComp : public DataResponsiveVisibilityComp
{
    S_OBJECT(DataResponsiveVerticalComp)
public:
    // What the vertical position tab's field accepts; an anchor dragged on a
    // page higher than that lies within the heights a page can have.
    static constexpr NumberRange VERTICAL_POS_RANGE{0, 99999};

    double verticalPos() const { return mVPos; }
    void setVerticalPos(double pos) { mVPos = pos; }

    void sync() override;

private:
    double mVPos = 100.0;
};
