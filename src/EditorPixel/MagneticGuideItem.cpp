#include "MagneticGuideItem.h"

#include "ManagerCurrentPage/FilterDisplaySettings.h"

#include <QtMath>

bool MagneticGuideItem::isShownWith(const ScreenResponsive &guideScreen, const ScreenResponsive &itemScreen,
                                    int filterOptions, bool belongsToCurrentPage)
{
    return guideScreen == itemScreen &&
           !(filterOptions & FilterDisplaySettings::FilterDisableMagneticGuides) &&
           ((filterOptions & FilterDisplaySettings::FilterSeeLayers) || belongsToCurrentPage);
}

bool MagneticGuideItem::isEditableWith(const ScreenResponsive &guideScreen,
                                       const ScreenResponsive &currentScreen, int filterOptions)
{
    return guideScreen == currentScreen &&
           !(filterOptions & FilterDisplaySettings::FilterDisableMagneticGuides);
}

int MagneticGuideItem::marginOffset(double zoom)
{
    return int(-13 / (zoom > 0 ? zoom : 1.0));
}

int MagneticGuideItem::visibleTop(int verticalScroll, double zoom)
{
    return int(qFloor(verticalScroll / (zoom > 0 ? zoom : 1.0) + 0.5));
}

QPointF MagneticGuideItem::handleCentre(bool horizontal, int position, double zoom, int verticalScroll)
{
    if (horizontal)
        return QPointF(marginOffset(zoom), position);
    return QPointF(position, visibleTop(verticalScroll, zoom));
}

QPointF MagneticGuideItem::constrainDrag(bool horizontal, const QPointF &proposed, const QRectF &page,
                                         double zoom, int verticalScroll, int &shown)
{
    QPointF p = proposed;
    if (horizontal) {
        p.setX(marginOffset(zoom));
        p.setY(qBound(page.top(), p.y(), page.bottom()));
        shown = int(p.y());
    } else {
        p.setY(visibleTop(verticalScroll, zoom));
        p.setX(qBound(page.left(), p.x(), page.right()));
        shown = int(p.x());
    }
    return p;
}

int MagneticGuideItem::storedPosition(bool horizontal, const QPointF &pagePoint)
{
    return int(qFloor((horizontal ? pagePoint.y() : pagePoint.x()) + 0.5));
}
