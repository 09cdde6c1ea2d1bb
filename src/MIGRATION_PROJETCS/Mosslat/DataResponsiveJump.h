#pragma once

#include "DatasMultiPart/DatasResponsive/DatasResponsiveObject.h"

// Whether a line break of a grid row applies on one screen class.
class DataResponsiveJump : public DatasResponsiveObject
{
    S_OBJECT(DataResponsiveJump)
public:
    bool isActive() const { return mActive; }
    void setActive(bool active) { mActive = active; }

    void sync() override;
    void copy(const Serializable &other) override;

private:
    bool mActive = true;
};
