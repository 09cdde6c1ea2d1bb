#pragma once

#include "NumberRange.h"
#include "Serializable.h"

#include <QList>

class CssBlock;

// The rounded corners of a component's element. The radii hold one entry
// for all corners, or four: top-left, top-right, bottom-right, bottom-left.
class CornerProperty : public Serializable
{
    S_OBJECT(CornerProperty)
public:
    // What the corner field accepts for a corner.
    static constexpr NumberRange RADIUS_RANGE{0, 99};

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    QList<int> &radii() { return mRadii; }
    const QList<int> &radii() const { return mRadii; }
    // The radius of a corner, by the index rule of BorderProperty::width().
    int radius(int corner) const;

    // "border-radius"; nothing while disabled.
    void writeCss(CssBlock &block) const;

    void sync() override;

private:
    bool mEnabled = false;
    QList<int> mRadii{5};
};
