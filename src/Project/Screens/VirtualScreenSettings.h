#pragma once

#include "Project/Screens/ScreenResponsive.h"

// A width that exists only in the generated site: its CSS is written from the
// records of a source work screen (the nearest one when the source is empty).
class VirtualScreenSettings : public Serializable
{
    S_OBJECT(VirtualScreenSettings)
public:
    VirtualScreenSettings() = default;
    VirtualScreenSettings(const ScreenResponsive &target, const ScreenResponsive &source);

    ScreenResponsive screenSource() const { return mScreenSource; }
    ScreenResponsive screenTarget() const { return mScreenTarget; }
    void setScreenSource(const ScreenResponsive &screen) { mScreenSource = screen; }
    void setScreenTarget(const ScreenResponsive &screen) { mScreenTarget = screen; }

    void sync() override;

private:
    ScreenResponsive mScreenSource;
    ScreenResponsive mScreenTarget;
};
