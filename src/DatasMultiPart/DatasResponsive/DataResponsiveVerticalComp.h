#pragma once

#include "DataResponsiveVisibilityComp.h"

// The per-screen record of an item placed only vertically (web anchors):
// its vertical position in page pixels.
class DataResponsiveVerticalComp : public DataResponsiveVisibilityComp
{
    S_OBJECT(DataResponsiveVerticalComp)
public:
    double verticalPos() const { return mVPos; }
    void setVerticalPos(double pos) { mVPos = pos; }

    void sync() override;

private:
    double mVPos = 100.0;
};
