/*
 * Paints up to three layers over each other: the flat colour, a white rim that fades inwards, and
 * an optional dark shade. The corner radius is half the width, so a square rectangle gives a
 * circle.
 */
#include "HandleDisc.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRectF>

namespace HandleDisc {

void paint(QPainter *painter, const QRectF &rect, const QColor &colour, bool shaded)
{
    painter->save();
    const double radius = rect.width() / 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(rect, radius, radius);

    // With a radius of 10 the centre stays clear up to 1 - 3 / 10 = 0.7. A radius of 2 would give
    // -0.5, which is raised to 0.
    QRadialGradient rim(rect.center(), radius);
    QColor white(Qt::white);
    white.setAlphaF(0.8);
    rim.setColorAt(0, Qt::transparent);
    // A disc narrower than the rim is rim only; a gradient refuses stops
    // outside [0, 1].
    rim.setColorAt(radius > 0 ? qBound(0.0, 1 - 3 / radius, 1.0) : 0.0, Qt::transparent);
    rim.setColorAt(1, white);
    painter->setBrush(rim);
    painter->drawEllipse(rect);

    if (shaded) {
        // The upper 40 percent stays clear, then the black deepens to half opacity at the bottom.
        QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
        QColor black(Qt::black);
        black.setAlphaF(0.5);
        shade.setColorAt(0, Qt::transparent);
        shade.setColorAt(0.4, Qt::transparent);
        shade.setColorAt(1, black);
        painter->setBrush(shade);
        painter->drawRoundedRect(rect, radius, radius);
    }
    painter->restore();
}

} // namespace HandleDisc
