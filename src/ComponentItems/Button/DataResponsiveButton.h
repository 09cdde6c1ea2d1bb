#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a classic button: besides the geometry, the
// label's font size and its horizontal padding, in pixels.
class DataResponsiveButton : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveButton)
public:
    int &fontSize() { return mFontSize; }
    int fontSize() const { return mFontSize; }
    int &marginH() { return mMarginH; }
    int marginH() const { return mMarginH; }

    void sync() override;

private:
    int mFontSize = 12;
    int mMarginH = 5;
};
