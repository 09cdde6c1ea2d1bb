#pragma once

class QColor;
class QWidget;

// Small changes of a widget's font and colours.
namespace DrawUtils {

void setWidgetTextBold(QWidget *widget, bool bold = true);
void setWidgetTextPixelSize(QWidget *widget, int pixelSize);
// The text colours of every colour group.
void setWidgetColorText(QWidget *widget, const QColor &color);
// The background of every colour group, filled by the widget itself.
void setWidgetColorBackground(QWidget *widget, const QColor &color);
// Text and background in the colours of a notification kind (ColorUtils).
void setBootstrapColor(QWidget *widget, int kind);

} // namespace DrawUtils
