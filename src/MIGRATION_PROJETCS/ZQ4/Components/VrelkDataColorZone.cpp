/*
 * Turns an old zone into one colour component. The base reader places it and leaves the focus on
 * the element, so the background paths here are relative to it. Border and corners are set
 * independently of the fill, and exactly one fill type is chosen.
 */
#include "VrelkDataColorZone.h"

#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "Properties/ImageDisplayProperties.h"

#include <cmath>

namespace {

// The point in whole units, rounded as doubles: a number beyond int would
// make an int conversion undefined.
QPointF roundedPoint(const QPointF &point)
{
    return QPointF(std::round(point.x()), std::round(point.y()));
}

} // namespace

void VrelkDataColorZone::readElement(MapBasePageZq4 &page)
{
    VrelkDataBaseComponent::readElement(page);
    const bool hasGradient = xml().boolValue(QStringLiteral("./background/gradient/has_gradient"));
    const QString picture = xml().stringValue(QStringLiteral("./background/bg_image/ref"));
    const QColor first = xml().colorValue(QStringLiteral("./background/gradient/col1/col"), Qt::transparent);
    const QColor second = xml().colorValue(QStringLiteral("./background/gradient/col2/col"), Qt::transparent);
    const QColor border = xml().colorValue(QStringLiteral("./background/border_color/col"), Qt::transparent);
    const QList<int> corners = xml().intListValue(QStringLiteral("./background/corner_size"));
    const QList<int> borders = xml().intListValue(QStringLiteral("./background/border_size"));
    // The list of sizes decides whether there is a border: a border colour without sizes has no
    // effect, while sizes without a colour give a transparent border.
    if (!borders.isEmpty()) {
        mColor.border().setEnabled(true);
        mColor.border().colors() = {WColorRGBA(border)};
        mColor.border().widths() = borders;
    }
    // Without sizes the corners stay as a new component has them.
    if (!corners.isEmpty()) {
        mColor.corner().setEnabled(true);
        mColor.corner().radii() = corners;
    }
    // A picture wins even when has_gradient is set; the gradient's points and colours are then not
    // stored.
    if (!picture.isEmpty()) {
        mColor.setFillType(DataItemColor::FillType::Image);
        mColor.image().setUuidRes(process()->importImage(picture).uid());
        mColor.image().display().setDisplayType(ImageDisplayProperties::CONSTANT);
    } else if (hasGradient) {
        mColor.setFillType(DataItemColor::FillType::Gradient);
        // Halves round away from zero: a point at (10.4, 19.5) becomes (10, 20).
        mColor.gradient().firstPoint() =
            roundedPoint(xml().pointValue(QStringLiteral("./background/gradient/pt1")));
        mColor.gradient().secondPoint() =
            roundedPoint(xml().pointValue(QStringLiteral("./background/gradient/pt2")));
        mColor.gradient().firstColor() = WColorRGBA(first);
        mColor.gradient().secondColor() = WColorRGBA(second);
    } else {
        mColor.setFillType(DataItemColor::FillType::UniColor);
        // The plain colour comes from the gradient's first colour, the second being ignored. A
        // zone that gives no first colour becomes transparent.
        mColor.uniColor() = WColorRGBA(first);
    }
}
