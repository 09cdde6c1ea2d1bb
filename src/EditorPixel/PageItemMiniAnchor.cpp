#include "PageItemMiniAnchor.h"

Qt::CursorShape PageItemMiniAnchor::cursorFor(int index, double rotation)
{
    const int c = (int(rotation) + 22) % 360;
    // A negative remainder counts as the first sector.
    const int sector = c < 0 ? 0 : c / 45;
    switch ((index + sector + 8) % 8) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

QPointF PageItemMiniAnchor::placeOf(int index, const QRectF &rect)
{
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    if (index % 2 == 0)
        return corners[(index / 2) % 4];
    return (corners[(index / 2) % 4] + corners[(index / 2 + 1) % 4]) / 2;
}
