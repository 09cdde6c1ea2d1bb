/*
 * Builds one shadow text and writes it either as a box-shadow or as a drop-shadow filter. Both
 * writers leave the block untouched while the shadow is disabled.
 */
#include "ShadowProperty.h"

#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QtMath>

#include <cmath>

void ShadowProperty::writeBoxShadowCss(CssBlock &block, int rotation) const
{
    if (!mEnabled)
        return;
    block.setProperty(QStringLiteral("box-shadow"), shadowValue(rotation));
}

void ShadowProperty::writeDropShadowCss(CssBlock &block, int rotation) const
{
    if (!mEnabled)
        return;
    block.addFilter(QStringLiteral("drop-shadow(%1)").arg(shadowValue(rotation)));
}

QString ShadowProperty::shadowValue(int rotation) const
{
    // Angles run counter-clockwise from 3 o'clock while y grows downwards.
    const double radians = qDegreesToRadians(static_cast<double>(rotation - mAngle));
    // With angle 45 and offset 4, no rotation gives 3px 3px, down and to the right. A rotation of
    // 90 gives 3px -3px, which the element's own turn brings back to the same direction.
    const double x = mOffset * std::cos(radians);
    const double y = -mOffset * std::sin(radians);
    // Halves round upwards for negative values too: -2.5 becomes -2.
    const auto dx = static_cast<qint64>(std::floor(x + 0.5));
    const auto dy = static_cast<qint64>(std::floor(y + 0.5));
    return QStringLiteral("%1px %2px %3px %4").arg(dx).arg(dy).arg(mStrength).arg(mColor.toCss());
}

void ShadowProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enable"), mEnabled);
    c.sync(QStringLiteral("ang"), mAngle, ANGLE_RANGE);
    c.sync(QStringLiteral("offset"), mOffset, OFFSET_RANGE);
    c.sync(QStringLiteral("strength"), mStrength, STRENGTH_RANGE);
    c.sync(QStringLiteral("col"), mColor);
}
