#pragma once

class QColor;
class QPainter;
class QPixmap;
class QRect;
class QString;
class QWidget;

// Small changes of a widget's font and colours, and painting helpers.
namespace DrawUtils {

void setWidgetTextBold(QWidget *widget, bool bold = true);
void setWidgetTextPixelSize(QWidget *widget, int pixelSize);
// The text colours of every colour group.
void setWidgetColorText(QWidget *widget, const QColor &color);
// The background of every colour group, filled by the widget itself.
void setWidgetColorBackground(QWidget *widget, const QColor &color);
// Text and background in the colours of a notification kind (ColorUtils).
void setBootstrapColor(QWidget *widget, int kind);
// Draws the pixmap from the area's top-left corner, repeated across the area
// horizontally and/or vertically as asked (once when neither), clipped to
// the area and to the exposed rectangle.
void drawTiledPixmap(QPainter *painter, const QPixmap &pixmap, const QRect &exposed, const QRect &area,
                     bool repeatHorizontal, bool repeatVertical);
// Draws a hint in grey, centred in the area and wrapped to its width: what
// an empty view shows in place of its content.
void drawInformativeMessage(QPainter *painter, const QRect &area, const QString &message);

} // namespace DrawUtils
