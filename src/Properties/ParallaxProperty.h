#pragma once

#include "Serializable.h"

// The parallax of a colour zone's background picture: on or off and one of
// four speeds. A stored speed outside the four is kept as read.
class ParallaxProperty : public Serializable
{
    S_OBJECT(ParallaxProperty)
public:
    enum class Speed { Static = 0, Slow = 1, Medium = 2, Fast = 3 };

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // The stored speed number (Speed for the four known ones).
    int speed() const { return mSpeed; }
    void setSpeed(int speed) { mSpeed = speed; }

    void sync() override;

private:
    bool mEnabled = false;
    int mSpeed = 0;
};
