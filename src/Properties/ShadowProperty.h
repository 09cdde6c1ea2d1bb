#pragma once

#include "NumberRange.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"

class CssBlock;

// The shadow of a component: its direction in degrees, its distance and
// blur radius in pixels, and its colour.
class ShadowProperty : public Serializable
{
    S_OBJECT(ShadowProperty)
public:
    // What the shadow's wheel and its two sliders accept.
    static constexpr NumberRange ANGLE_RANGE{0, 359};
    static constexpr NumberRange OFFSET_RANGE{0, 20};
    static constexpr NumberRange STRENGTH_RANGE{0, 20};

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    int &angle() { return mAngle; }
    int angle() const { return mAngle; }
    int &offset() { return mOffset; }
    int offset() const { return mOffset; }
    int &strength() { return mStrength; }
    int strength() const { return mStrength; }
    WColorRGBA &color() { return mColor; }
    const WColorRGBA &color() const { return mColor; }

    // "box-shadow" of a component turned by rotation degrees on the screen
    // written; nothing while disabled.
    void writeBoxShadowCss(CssBlock &block, int rotation) const;
    // The same shadow as the filter drop-shadow(...), which follows the
    // shape of a picture's transparent parts.
    void writeDropShadowCss(CssBlock &block, int rotation) const;

    void sync() override;

private:
    // "dx dy blur colour": the shadow's offset turned back by the rotation,
    // since the element's transform turns the shadow with it.
    QString shadowValue(int rotation) const;

    bool mEnabled = false;
    int mAngle = 45;
    int mOffset = 4;
    int mStrength = 8;
    WColorRGBA mColor = WColorRGBA(Qt::black);
};
