#pragma once

#include "DataResponsiveJump.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"

// A line break inside a grid row. It starts on the screen class
// screen_start and applies on the smaller classes too, except those whose
// entry in "resp" is inactive.
class DataJump : public Serializable
{
    S_OBJECT(DataJump)
public:
    ScreenResponsive screenStart() const { return mScreenStart; }
    void setScreenStart(const ScreenResponsive &screen) { mScreenStart = screen; }
    DatasResponsive<DataResponsiveJump> &resp() { return mResp; }

    // Whether the break applies on the screen class.
    bool appliesOn(const ScreenResponsive &screen);

    void sync() override;

private:
    ScreenResponsive mScreenStart;
    DatasResponsive<DataResponsiveJump> mResp;
};
