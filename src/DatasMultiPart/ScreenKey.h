#pragma once

#include "Project/Screens/ScreenResponsive.h"

// Look-up key of a per-screen record: the screen, and whether a missing
// record is created (empty, with its screen set) or answered as null.
class ScreenKey
{
public:
    ScreenKey() = default;
    ScreenKey(const ScreenResponsive &screen, bool createIfMissing = true);

    bool createIfMissing() const { return mCreateIfMissing; }
    void setCreateIfMissing(bool create) { mCreateIfMissing = create; }
    ScreenResponsive screen() const { return mScreen; }
    void setScreen(const ScreenResponsive &screen) { mScreen = screen; }
    // Takes the editor's current screen.
    void setCurrentScreen();

private:
    bool mCreateIfMissing = true;
    ScreenResponsive mScreen;
};
