#pragma once

#include "Project/Screens/ScreenResponsive.h"

// Base of every per-screen record: the screen it belongs to.
class DatasResponsiveObject : public Serializable
{
    S_OBJECT(DatasResponsiveObject)
public:
    ScreenResponsive screen() const { return mKey; }
    void setScreen(const ScreenResponsive &screen) { mKey = screen; }

    void sync() override;

private:
    ScreenResponsive mKey;
};
