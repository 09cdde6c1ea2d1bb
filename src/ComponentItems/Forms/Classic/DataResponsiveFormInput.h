#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of the classic inputs that carry a label beside
// them (radio button, check box): besides the geometry, the label's font
// size in pixels.
class DataResponsiveFormInput : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveFormInput)
public:
    static constexpr int DEFAULT_FONT_SIZE = 13;

    int fontSize() const { return mFontSize; }
    void setFontSize(int size) { mFontSize = size; }

    void sync() override;

private:
    int mFontSize = DEFAULT_FONT_SIZE;
};
