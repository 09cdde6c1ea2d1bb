/*
 * Rewrites a component's CSS so that it stays put in the browser window. writeCss picks one corner
 * or edge anchor from the lock point, computes where that corner lies on the page once rotated
 * about the rectangle's centre, and scales the distance by the pair's scale factor. The transform
 * origin is set to that same corner, so rotation and scale leave the computed point in place.
 */
#include "FloatingModeProperty.h"

#include "Project/Screens/CssNumberFormat.h"
#include "Project/Screens/GenerationScreenPair.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QTransform>

namespace {

// Rounds to the nearest whole pixel, so 12.6 gives "13px".
QString roundedPixels(double value)
{
    return QStringLiteral("%1px").arg(qRound(value));
}

} // namespace

void FloatingModeProperty::writeCss(int bannerMode, CssBlock *css, const QRectF &rect, int rotation,
                                    int pageHeight, const GenerationScreenPair &screens) const
{
    if (!css)
        return;
    int lockPoint = mLockPoint;
    // Any non-zero banner mode moves a corner to the centre of its own row: 0 and 2 become 1, 6
    // and 8 become 7. The change is local; mLockPoint keeps its value.
    if (bannerMode != 0) {
        if (lockPoint == 0 || lockPoint == 2)
            lockPoint = 1;
        else if (lockPoint == 6 || lockPoint == 8)
            lockPoint = 7;
    }

    // Left and top go first because the right and bottom anchors below don't overwrite them; a
    // leftover left beside right would compete with the new anchor.
    css->removeProperty(QStringLiteral("left"));
    css->removeProperty(QStringLiteral("top"));
    css->setProperty(QStringLiteral("position"), QStringLiteral("fixed !important"));

    const double s = screens.scaleFactor();
    QString transform;
    if (rotation != 0)
        transform = QStringLiteral("rotate(%1deg)").arg(rotation);
    transform += QStringLiteral("scale(%1) ").arg(formatCssNumber(s));
    css->setProperty(QStringLiteral("transform"), transform);
    // Starting value for lock point 0 and for the default branch, which set no origin of their
    // own.
    css->setProperty(QStringLiteral("transform-origin"), QStringLiteral("top left"));

    // Corners are placed rotated about the centre, as the editor shows them.
    const QTransform rotate = QTransform().rotate(rotation);
    const QPointF c = rect.center();
    const double w = rect.width();
    const double h = rect.height();
    const double width = screens.source().width();
    const double height = pageHeight;
    // These are offsets from the centre. A 200 by 100 rectangle at (100, 100) has its centre at
    // (200, 150); turned by 90 degrees its top left offset (-100, -50) becomes (50, -100), so that
    // corner lies at (250, 50). With a scale of 0.5, lock point 0 writes left 125px and top 25px.
    const QPointF topLeft = rotate.map(QPointF(-w / 2, -h / 2));
    const QPointF topRight = rotate.map(QPointF(w / 2, -h / 2));
    const QPointF bottomLeft = rotate.map(QPointF(-w / 2, h / 2));
    const QPointF bottomRight = rotate.map(QPointF(w / 2, h / 2));

    switch (lockPoint) {
    case 0:
        css->setProperty(QStringLiteral("left"), roundedPixels((c.x() + topLeft.x()) * s));
        css->setProperty(QStringLiteral("top"), roundedPixels((c.y() + topLeft.y()) * s));
        break;
    case 1:
        // Measured from the middle of the window: a corner at x 300 on a page 960 wide gives -180
        // at scale 1, whatever the window's width.
        css->setProperty(QStringLiteral("left"),
                         QStringLiteral("calc(50% + %1px)").arg((c.x() + topLeft.x() - width / 2) * s));
        css->setProperty(QStringLiteral("top"), QStringLiteral("%1px").arg((c.y() + topLeft.y()) * s));
        css->setProperty(QStringLiteral("transform-origin"), QStringLiteral("top left"));
        break;
    case 2:
        // The distance runs from the page's right edge back to the rotated corner.
        css->setProperty(QStringLiteral("right"), roundedPixels((width - c.x() - topRight.x()) * s));
        css->setProperty(QStringLiteral("top"), roundedPixels((c.y() + topRight.y()) * s));
        css->setProperty(QStringLiteral("transform-origin"), QStringLiteral("top right"));
        break;
    case 6:
        css->setProperty(QStringLiteral("left"), roundedPixels((c.x() + bottomLeft.x()) * s));
        // The page height turns a distance from the top into one from the bottom edge.
        css->setProperty(QStringLiteral("bottom"), roundedPixels((height - c.y() - bottomLeft.y()) * s));
        css->setProperty(QStringLiteral("transform-origin"), QStringLiteral("bottom left"));
        break;
    case 7:
        css->setProperty(
            QStringLiteral("left"),
            QStringLiteral("calc(50% + %1px)").arg(qRound((c.x() + bottomLeft.x() - width / 2) * s)));
        css->setProperty(QStringLiteral("bottom"), roundedPixels((height - c.y() - bottomLeft.y()) * s));
        css->setProperty(QStringLiteral("transform-origin"), QStringLiteral("bottom left"));
        break;
    case 8:
        css->setProperty(QStringLiteral("right"), roundedPixels((width - c.x() - bottomRight.x()) * s));
        css->setProperty(QStringLiteral("bottom"), roundedPixels((height - c.y() - bottomRight.y()) * s));
        css->setProperty(QStringLiteral("transform-origin"), QStringLiteral("bottom right"));
        break;
    default:
        // The middle row and unknown points: fixed, without a position.
        break;
    }
}

void FloatingModeProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    // No range is passed here; writeCss handles other numbers in its default branch.
    c.sync(QStringLiteral("lock_point"), mLockPoint);
}
