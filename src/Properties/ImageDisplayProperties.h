#pragma once

#include "Serializable.h"

// How a picture fills the box it is shown in, and where it is anchored.
class ImageDisplayProperties : public Serializable
{
    S_OBJECT(ImageDisplayProperties)
public:
    enum DisplayType { COVER = 0, CONTAIN = 1, CONSTANT = 2, STRETCH = 3 };

    // Lock point 0 to 8, row by row from the top left.
    int lockPoint() const { return mLockPoint; }
    void setLockPoint(int point) { mLockPoint = point; }
    int displayType() const { return mDisplayType; }
    void setDisplayType(int type) { mDisplayType = type; }
    // In CONTAIN, whether the picture repeats to fill the box.
    bool isRepeatContain() const { return mRepeatContain; }
    void setRepeatContain(bool on) { mRepeatContain = on; }

    void sync() override;

private:
    int mLockPoint = 4;
    int mDisplayType = CONTAIN;
    bool mRepeatContain = true;
};
