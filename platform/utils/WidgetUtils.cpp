#include "WidgetUtils.h"

#include <QPainterPath>
#include <QRegion>
#include <QTextDocument>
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

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace WidgetUtils
