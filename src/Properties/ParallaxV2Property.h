#pragma once

#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

// The parallax of the parallax component: a speed and a vertical offset per
// screen (read and written for a screen key) and one picture scale.
class ParallaxV2Property : public Serializable
{
    S_OBJECT(ParallaxV2Property)
public:
    static constexpr int DEFAULT_SPEED_PERCENT = 10;
    static constexpr int DEFAULT_OFFSET_Y = 0;
    // What the parallax tab's fields accept: speed and scale in percent,
    // offset in pixels.
    static constexpr NumberRange SPEED_PERCENT_RANGE{0, 200};
    static constexpr NumberRange SCALE_IMAGE_RANGE{100, 800};
    static constexpr NumberRange OFFSET_Y_RANGE{-99999, 99999};

    ParallaxV2Property();

    // The picture scale in percent, the same on every screen.
    int scaleImage() const { return mScaleImage; }
    void setScaleImage(int percent) { mScaleImage = percent; }
    // Speed in percent and offset in pixels that apply to the screen.
    int speedPercent(const QString &screenKey) const;
    void setSpeedPercent(int percent, const QString &screenKey);
    int offsetY(const QString &screenKey) const;
    void setOffsetY(int pixels, const QString &screenKey);

    void sync() override;

private:
    int mScaleImage = 100;
    SmtResponsiveValue_Int mSpeedPercent;
    SmtResponsiveValue_Int mOffsetY;
};
