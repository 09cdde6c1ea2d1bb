#pragma once

#include "NumberRange.h"
#include "Serializable.h"

// Text wrapping of a component on one screen: the room left around it.
class TextWrappingRespProperties : public Serializable
{
    S_OBJECT(TextWrappingRespProperties)
public:
    // What the margin's field accepts, in pixels.
    static constexpr NumberRange MARGIN_RANGE{0, 99};

    // Pixels added on every side of the box or of the picture outline.
    int margin() const { return mMargin; }
    void setMargin(int margin) { mMargin = margin; }

    void sync() override;

private:
    int mMargin = 5;
};
