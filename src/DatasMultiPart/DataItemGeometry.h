#pragma once

#include "NumberRange.h"
#include "ScreenWidths.h"
#include "Serializable.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

// Position, size and rotation of an item on one screen: the centre in page
// pixels, the size, and the clockwise rotation in degrees about the centre.
class DataItemGeometry : public Serializable
{
    S_OBJECT(DataItemGeometry)
public:
    // What the geometry tab's fields accept: the left and top edges of the
    // turned rectangle, its width and height, its rotation.
    static constexpr NumberRange X_RANGE{-999, 9999};
    static constexpr NumberRange Y_RANGE{-999, 99999};
    static constexpr NumberRange WIDTH_RANGE{1, 9999};
    static constexpr NumberRange HEIGHT_RANGE{1, 999999};
    static constexpr NumberRange ROTATION_RANGE{0, 359};
    // What the program itself may store: the fields' numbers, and what a
    // layout carried over to a wider or narrower screen derives from them.
    // Reading fits a geometry into these.
    static constexpr NumberRange STORED_X_RANGE = X_RANGE.widenedBy(ScreenWidths::LARGEST_RATIO);
    static constexpr NumberRange STORED_Y_RANGE = Y_RANGE.widenedBy(ScreenWidths::LARGEST_RATIO);
    static constexpr NumberRange STORED_WIDTH_RANGE = WIDTH_RANGE.widenedBy(ScreenWidths::LARGEST_RATIO);
    static constexpr NumberRange STORED_HEIGHT_RANGE = HEIGHT_RANGE.widenedBy(ScreenWidths::LARGEST_RATIO);
    // The lowest a stored geometry reaches: its turned rectangle ends at most
    // its width and its height below its top edge.
    static constexpr double LOWEST_BOTTOM =
        STORED_Y_RANGE.maximum() + STORED_WIDTH_RANGE.maximum() + STORED_HEIGHT_RANGE.maximum();

    QPointF pos() const { return mPos; }
    void setPos(const QPointF &pos) { mPos = pos; }
    QSize size() const { return mSize; }
    void setSize(const QSize &size) { mSize = size; }
    int rotation() const { return mRotation; }
    void setRotation(int rotation) { mRotation = rotation; }

    // The rectangle of the size centred on the position; for a rotated item
    // the bounding rectangle of the turned size, centred the same way.
    QRectF boundingRect() const;

    void sync() override;

private:
    // Brings what was read within the stored ranges: the size (a size never
    // set stays so, unless it was read as no number), the turn (taken modulo
    // a full turn), then the centre so that the corner the fields show lies
    // within theirs.
    void fitRead(SContext &context, bool sizeRefused);

    QPointF mPos;
    QSize mSize = QSize(-1, -1);
    int mRotation = 0;
};

// The angle as a turn of 0 to 359 degrees: -90 gives 270, 725 gives 5.
int normalizedAngle(int angle);
// The quarter turn nearest to the angle: 0, 90, 180 or 270 (the angle is
// taken modulo 360 first, so -90 gives 270).
int snapRotationToQuarter(int angle);
// 1 when the snapped angle is 90 or 270 (the item stands across), else 2.
int rotationOrientation(int angle);
