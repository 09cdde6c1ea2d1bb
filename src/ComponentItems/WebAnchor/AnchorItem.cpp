/*
 * Draws an anchor's marker and gives the vertical handle base what it needs: the position record
 * of a screen and the rectangle around a position. The two tinted icons are prepared at
 * construction, so painting only chooses between them by selection.
 */
#include "AnchorItem.h"

#include "DataWebAnchor.h"
#include "EditorPixel/HandleDisc.h"
#include "ImageUtils.h"

#include <QCursor>
#include <QPainter>

namespace {

const QString ICON = QStringLiteral(":/Scene/WebAnchor/anchor_icon.png");
const int ICON_SIDE = 20;

QPixmap iconPicture(const QColor &color)
{
    // Scaled to fit the square with its proportions kept, so a picture that is not square comes
    // out smaller on one side.
    const QPixmap picture(ICON);
    return ImageUtils::colorize(
        picture.scaled(ICON_SIDE, ICON_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation), color);
}

} // namespace

AnchorItem::AnchorItem()
    : mIcon(iconPicture(QColor(QStringLiteral("#eeeeee"))))
    , mSelectedIcon(iconPicture(QColor(QStringLiteral("#ffffff"))))
{
    // Among sibling items the higher z value is drawn on top, which keeps the marker over those
    // below this value.
    setZValue(1000000);
}

DataWebAnchor *AnchorItem::anchor() const
{
    // Null when the item has no data or the data is not a web anchor; verticalRecord() relies on
    // this.
    return dynamic_cast<DataWebAnchor *>(data());
}

DataResponsiveVerticalComp *AnchorItem::verticalRecord(const ScreenResponsive &screen) const
{
    DataWebAnchor *webAnchor = anchor();
    if (!webAnchor)
        return nullptr;
    // An invalid screen, the default argument, stands for the page's current screen.
    return webAnchor->verticalData(ScreenKey(screen.isValid() ? screen : pageContext().screenKey().screen()));
}

void AnchorItem::updateOnViewChange()
{
    loadGeometry();
}

QRectF AnchorItem::boundingRectAt(const QPointF &position) const
{
    // The position is the centre of the disc: (100, 50) gives a rectangle from (86, 36) to (114,
    // 64).
    return QRectF(position.x() - SIDE / 2.0, position.y() - SIDE / 2.0, SIDE, SIDE);
}

void AnchorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    QColor color(isSelected() ? QStringLiteral("#4dc4ff") : QStringLiteral("#2980b9"));
    // Only the disc is faded; the icon below is drawn at full strength.
    if (!belongsToCurrentPage())
        color.setAlphaF(0.4);
    HandleDisc::paint(painter, r, color, true);
    const QPixmap &icon = isSelected() ? mSelectedIcon : mIcon;
    const QRectF iconRect(r.center().x() - ICON_SIDE / 2.0, r.center().y() - ICON_SIDE / 2.0, ICON_SIDE,
                          ICON_SIDE);
    // Fits the icon in its square without stretching: a picture of 20 by 10 keeps that size and is
    // centred, with 5 free above and below.
    const QSizeF shown = QSizeF(icon.size()).scaled(iconRect.size(), Qt::KeepAspectRatio);
    painter->drawPixmap(QRectF(iconRect.center() - QPointF(shown.width() / 2, shown.height() / 2), shown),
                        icon, QRectF(icon.rect()));
    painter->restore();
}
