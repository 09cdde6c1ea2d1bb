/*
 * Forwards speed and offset to per-screen values by screen key, giving each read the class's
 * default for that quantity; the scale is one plain number.
 */
#include "ParallaxV2Property.h"

#include "SContext.h"

// The ranges are attached to the per-screen values here, so sync passes a range only for the
// scale.
ParallaxV2Property::ParallaxV2Property()
    : mSpeedPercent(true, SPEED_PERCENT_RANGE), mOffsetY(true, OFFSET_Y_RANGE)
{}

int ParallaxV2Property::speedPercent(const QString &screenKey) const
{
    return mSpeedPercent.computedValue(screenKey, DEFAULT_SPEED_PERCENT);
}

void ParallaxV2Property::setSpeedPercent(int percent, const QString &screenKey)
{
    mSpeedPercent.setComputedValue(percent, screenKey);
}

int ParallaxV2Property::offsetY(const QString &screenKey) const
{
    return mOffsetY.computedValue(screenKey, DEFAULT_OFFSET_Y);
}

void ParallaxV2Property::setOffsetY(int pixels, const QString &screenKey)
{
    mOffsetY.setComputedValue(pixels, screenKey);
}

void ParallaxV2Property::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("scale_img"), mScaleImage, SCALE_IMAGE_RANGE);
    c.sync(QStringLiteral("resp_speed_percent"), mSpeedPercent);
    c.sync(QStringLiteral("resp_offset_y"), mOffsetY);
}
