#pragma once

#include "Serializable.h"

#include <QRectF>

class CssBlock;
class GenerationScreenPair;

// Floating mode of a component on one screen: where in the browser window
// it is fixed (lock points 0 to 8 row by row; the middle row is not offered).
class FloatingModeProperty : public Serializable
{
    S_OBJECT(FloatingModeProperty)
public:
    bool isEnabled() const { return mEnabled; }
    int lockPoint() const { return mLockPoint; }
    void setLockPoint(int point) { mLockPoint = point; }

    // Rewrites the position in the screen's block as a position fixed in the
    // window at the lock point, keeping the place and rotation the component
    // has on the page. The rectangle is the component's on the source screen
    // of the pair (already moved by the screen's vertical offset); the page
    // height is that screen's. A banner keeps only the centre lock points.
    void writeCss(int bannerMode, CssBlock *css, const QRectF &rect, int rotation, int pageHeight,
                  const GenerationScreenPair &screens) const;

    void sync() override;

private:
    bool mEnabled = false;
    int mLockPoint = 1;
};
