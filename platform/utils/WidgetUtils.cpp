#include "WidgetUtils.h"

#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace WidgetUtils {

void createWidgetRoundedMask(QWidget *widget, int radius)
{
    if (!widget)
        return;
    QPainterPath path;
    path.addRoundedRect(widget->rect(), radius, radius);
    widget->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace WidgetUtils
