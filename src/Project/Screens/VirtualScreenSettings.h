#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QList>

// A width that exists only in the generated site: its CSS is written from the
// records of a source work screen (the nearest one when the source is empty
// or no longer a work screen).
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
    // The work screen whose records the virtual screen takes: its source when
    // that is one of the work screens, else the work screen nearest to its
    // target, the narrower of two equally near; empty without work screens.
    ScreenResponsive sourceAmong(QList<ScreenResponsive> workScreens) const;

    void sync() override;

private:
    ScreenResponsive mScreenSource;
    ScreenResponsive mScreenTarget;
};
