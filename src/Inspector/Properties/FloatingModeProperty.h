#pragma once

#include "Serializable.h"

// Floating mode of a component on one screen: where in the browser window
// it is fixed (lock points 0 to 8 row by row; the middle row is not offered).
class FloatingModeProperty : public Serializable
{
    S_OBJECT(FloatingModeProperty)
public:
    bool isEnabled() const { return mEnabled; }
    int lockPoint() const { return mLockPoint; }
    void setLockPoint(int point) { mLockPoint = point; }

    void sync() override;

private:
    bool mEnabled = false;
    int mLockPoint = 1;
};
