#include "ImageDisplayProperties.h"

#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QRect>

QString ImageDisplayProperties::positionCss() const
{
    static const char *const positions[] = {"left top",    "center top",    "right top",
                                            "left center", "center center", "right center",
                                            "left bottom", "center bottom", "right bottom"};
    if (mLockPoint < 0 || mLockPoint > 8)
        return QString();
    return QLatin1String(positions[mLockPoint]);
}

QString ImageDisplayProperties::displayTypeName(int type)
{
    switch (type) {
    case COVER:
        return QStringLiteral("COVER");
    case CONTAIN:
        return QStringLiteral("CONTAIN");
    case CONSTANT:
        return QStringLiteral("CONSTANT");
    case STRETCH:
        return QStringLiteral("STRETCH");
    default:
        return QStringLiteral("?? display mode");
    }
}

void ImageDisplayProperties::writeBackgroundCss(CssBlock *css, bool forceRepeat) const
{
    if (!css)
        return;
    switch (mDisplayType) {
    case CONTAIN:
        css->setProperty(QStringLiteral("background-size"), QStringLiteral("contain"));
        css->setProperty(QStringLiteral("background-repeat"), forceRepeat || mRepeatContain
                                                                  ? QStringLiteral("repeat")
                                                                  : QStringLiteral("no-repeat"));
        css->setProperty(QStringLiteral("background-position"), positionCss());
        break;
    case COVER:
        css->setProperty(QStringLiteral("background-size"), QStringLiteral("cover"));
        css->setProperty(QStringLiteral("background-position"), positionCss());
        break;
    case CONSTANT:
        css->setProperty(QStringLiteral("background-repeat"), QStringLiteral("repeat"));
        css->setProperty(QStringLiteral("background-position"), positionCss());
        break;
    case STRETCH:
        css->setProperty(QStringLiteral("background-size"), QStringLiteral("100% 100%"));
        break;
    default:
        break;
    }
}

void ImageDisplayProperties::computeDisplay(const QSize &box, const QSize &natural,
                                            ImageDisplayGeometry *geometry) const
{
    if (!geometry)
        return;
    geometry->reset();
    geometry->boxSize = box;
    geometry->naturalSize = natural;
    switch (mDisplayType) {
    case CONTAIN:
        geometry->scaledSize = natural.scaled(box, Qt::KeepAspectRatio);
        geometry->offset = alignRect(mLockPoint, box, natural, true);
        geometry->sourceRect = QRect(QPoint(0, 0), natural);
        geometry->targetRect = QRect(geometry->offset, geometry->scaledSize);
        break;
    case COVER:
        geometry->scaledSize = natural.scaled(box, Qt::KeepAspectRatioByExpanding);
        geometry->sourceRect = QRect(alignRect(mLockPoint, geometry->scaledSize, box, true), box);
        geometry->targetRect = QRect(QPoint(0, 0), box);
        break;
    case CONSTANT:
        geometry->scaledSize = natural;
        geometry->sourceRect = QRect(alignRect(mLockPoint, natural, box, false), box);
        geometry->targetRect = QRect(QPoint(0, 0), box);
        break;
    default:
        break;
    }
}

QPoint ImageDisplayProperties::alignRect(int lockPoint, const QSize &outer, const QSize &inner, bool fit)
{
    const QRect outerRect(QPoint(0, 0), outer);
    QRect rect(QPoint(0, 0), fit ? inner.scaled(outer, Qt::KeepAspectRatio) : inner);
    if (lockPoint < 0 || lockPoint > 8)
        return rect.topLeft();
    rect.moveCenter(outerRect.center());
    const int column = lockPoint % 3;
    const int row = lockPoint / 3;
    if (column == 0)
        rect.moveLeft(outerRect.left());
    else if (column == 2)
        rect.moveRight(outerRect.right());
    if (row == 0)
        rect.moveTop(outerRect.top());
    else if (row == 2)
        rect.moveBottom(outerRect.bottom());
    return rect.topLeft();
}

void ImageDisplayProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("lck_point"), mLockPoint);
    c.sync(QStringLiteral("type_dsp"), mDisplayType);
    c.sync(QStringLiteral("repeat_contain"), mRepeatContain);
}
