#include "DataItemGeometry.h"

#include "SContext.h"

#include <QTransform>

#include <algorithm>

QRectF DataItemGeometry::boundingRect() const
{
    QRectF rect(QPointF(0, 0), QSizeF(mSize));
    if (mRotation != 0) {
        rect.moveCenter(QPointF(0, 0));
        rect = QTransform().rotate(mRotation).mapRect(rect);
    }
    rect.moveCenter(mPos);
    return rect;
}

void DataItemGeometry::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("pos"), mPos);
    const int fittedBefore = c.fittedNumbers();
    c.sync(QStringLiteral("size"), mSize);
    // A size that was no number keeps the size never set, which a page
    // cannot show: it is fitted like any other.
    const bool sizeRefused = c.fittedNumbers() != fittedBefore;
    c.sync(QStringLiteral("rot"), mRotation);
    if (c.isReading())
        fitRead(c, sizeRefused);
}

void DataItemGeometry::fitRead(SContext &context, bool sizeRefused)
{
    mRotation = normalizedAngle(mRotation);
    if (mSize != QSize(-1, -1) || sizeRefused) {
        int width = mSize.width();
        int height = mSize.height();
        context.fitNumber(width, STORED_WIDTH_RANGE);
        context.fitNumber(height, STORED_HEIGHT_RANGE);
        mSize = QSize(width, height);
    }
    const QSizeF size(std::max(mSize.width(), 0), std::max(mSize.height(), 0));
    const QPointF corner = QTransform().rotate(mRotation).map(QPointF(-size.width() / 2, -size.height() / 2));
    // Only a coordinate fitted is written back: (x + c) - c need not give x
    // again, and a position the program wrote reads back as it was.
    const QPointF readCorner = mPos + corner;
    double left = readCorner.x();
    double top = readCorner.y();
    context.fitNumber(left, STORED_X_RANGE);
    context.fitNumber(top, STORED_Y_RANGE);
    if (left != readCorner.x())
        mPos.setX(left - corner.x());
    if (top != readCorner.y())
        mPos.setY(top - corner.y());
}

int normalizedAngle(int angle)
{
    return ((angle % 360) + 360) % 360;
}

int snapRotationToQuarter(int angle)
{
    // A turn of -90 is the same as 270; comparing the raw angle with the
    // ranges below would lose every negative or over-full turn.
    const int a = normalizedAngle(angle);
    if (a <= 45)
        return 0;
    if (a <= 135)
        return 90;
    if (a <= 225)
        return 180;
    if (a <= 315)
        return 270;
    return 0;
}

int rotationOrientation(int angle)
{
    const int snapped = snapRotationToQuarter(angle);
    return snapped == 90 || snapped == 270 ? 1 : 2;
}
