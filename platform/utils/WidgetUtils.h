#pragma once

class QWidget;

// Helpers on widgets.
namespace WidgetUtils {

// Shapes the widget (its window, for a top-level one) as a rectangle of its
// current size with rounded corners.
void createWidgetRoundedMask(QWidget *widget, int radius);

} // namespace WidgetUtils
