#pragma once

#include "Serializable.h"

#include <QPoint>
#include <QSize>

class CssBlock;
struct ImageDisplayGeometry;

// How a picture fills the box it is shown in, and where it is anchored.
class ImageDisplayProperties : public Serializable
{
    S_OBJECT(ImageDisplayProperties)
public:
    enum DisplayType { COVER = 0, CONTAIN = 1, CONSTANT = 2, STRETCH = 3 };

    // Lock point 0 to 8, row by row from the top left.
    int lockPoint() const { return mLockPoint; }
    void setLockPoint(int point) { mLockPoint = point; }
    int *lockPointPointer() { return &mLockPoint; }
    int displayType() const { return mDisplayType; }
    void setDisplayType(int type) { mDisplayType = type; }
    int *displayTypePointer() { return &mDisplayType; }
    // In CONTAIN, whether the picture repeats to fill the box.
    bool isRepeatContain() const { return mRepeatContain; }
    void setRepeatContain(bool on) { mRepeatContain = on; }

    // The "background-position" text of the lock point; empty for an unknown point.
    QString positionCss() const;
    // "COVER", "CONTAIN", "CONSTANT", "STRETCH", or "?? display mode".
    static QString displayTypeName(int type);
    // The background settings of a picture shown by the display type; a
    // forced repeat fills a CONTAIN box whatever "repeat_contain" says.
    void writeBackgroundCss(CssBlock *css, bool forceRepeat) const;
    // Places a picture of the natural size in the box by the display type
    // and the lock point. STRETCH places nothing: the whole picture fills
    // the whole box.
    void computeDisplay(const QSize &box, const QSize &natural, ImageDisplayGeometry *geometry) const;
    // The top-left corner of a rectangle of the inner size (first scaled to
    // fit inside the outer size when fit is set) placed at the lock point of
    // a rectangle of the outer size at the origin.
    static QPoint alignRect(int lockPoint, const QSize &outer, const QSize &inner, bool fit);

    void sync() override;

private:
    int mLockPoint = 4;
    int mDisplayType = CONTAIN;
    bool mRepeatContain = true;
};
