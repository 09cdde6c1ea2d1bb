#include "WGradient.h"

#include "HTMLUtils.h"
#include "Project/Screens/CssNumberFormat.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QLineF>

#include <cmath>

namespace {

// A stop written after its colour: nothing at 0 or below, else the stop
// rounded to whole percent, halves upwards.
QString gradientStopText(double stop)
{
    if (stop <= 0)
        return QString();
    return QStringLiteral(" %1%").arg(static_cast<qint64>(std::floor(stop + 0.5)));
}

// A fully transparent end takes the colour of the other end, still
// transparent, so that the gradient fades the other colour out instead of
// passing through transparent black.
void correctTransparentEnd(QColor &first, QColor &second)
{
    if (first.alpha() == 0 && second.alpha() > 0) {
        first = second;
        first.setAlpha(0);
    } else if (second.alpha() == 0 && first.alpha() > 0) {
        second = first;
        second.setAlpha(0);
    }
}

} // namespace

bool WGradient::isValid() const
{
    return mCol1.isValid() || mCol2.isValid();
}

void WGradient::snapToAxis()
{
    // Qt measures the angle counter-clockwise on screen, from the right.
    const int angle = int(QLineF(mPt1, mPt2).angle());
    const bool horizontal = angle <= 44 || (angle >= 135 && angle <= 224) || angle >= 315;
    if (horizontal) {
        mPt1.setY(0);
        mPt2.setY(0);
    } else {
        mPt1.setX(0);
        mPt2.setX(0);
    }
}

WGradient::CssGeometry WGradient::cssGeometry() const
{
    // The box is 100 by 100, so the points' percentages are the stops.
    CssGeometry geometry;
    if (mPt1.y() == mPt2.y() && mPt1.x() < mPt2.x()) {
        geometry.angle = 90;
        geometry.firstStop = mPt1.x();
        geometry.secondStop = mPt2.x();
    } else if (mPt1.y() == mPt2.y() && mPt1.x() > mPt2.x()) {
        geometry.angle = 270;
        geometry.firstStop = 100 - mPt1.x();
        geometry.secondStop = 100 - mPt2.x();
    } else if (mPt2.y() > mPt1.y()) {
        geometry.angle = 180;
        geometry.firstStop = mPt1.y();
        geometry.secondStop = mPt2.y();
    } else {
        geometry.angle = 0;
        geometry.firstStop = 100 - mPt1.y();
        geometry.secondStop = 100 - mPt2.y();
    }
    return geometry;
}

void WGradient::writeCss(CssBlock *block, bool withTransition) const
{
    if (!block)
        return;
    WGradient snapped = *this;
    snapped.snapToAxis();
    QColor first = snapped.mCol1.color();
    QColor second = snapped.mCol2.color();
    if (withTransition)
        block->setProperty(QStringLiteral("transition"), QStringLiteral("background 0.4s"));
    if (first == second) {
        block->setColorProperty(QStringLiteral("background"), WColorRGBA(first));
        return;
    }
    correctTransparentEnd(first, second);
    const CssGeometry geometry = snapped.cssGeometry();
    const QString value =
        QStringLiteral("linear-gradient(") + formatCssNumber(geometry.angle) + QStringLiteral("deg,") +
        HTMLUtils::colorToCss(first) + gradientStopText(geometry.firstStop) + QLatin1Char(',') +
        HTMLUtils::colorToCss(second) + gradientStopText(geometry.secondStop) + QStringLiteral(");");
    block->setProperty(QStringLiteral("background"), value);
}

void WGradient::sync()
{
    SContext &c = context();
    c.sync(QStringLiteral("pt1"), mPt1);
    c.sync(QStringLiteral("pt2"), mPt2);
    c.sync(QStringLiteral("col1"), mCol1);
    c.sync(QStringLiteral("col2"), mCol2);
}
