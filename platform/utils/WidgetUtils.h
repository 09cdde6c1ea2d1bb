#pragma once

class QString;
class QWidget;

// Helpers on widgets.
namespace WidgetUtils {

// Shapes the widget (its window, for a top-level one) as a rectangle of its
// current size with rounded corners.
void createWidgetRoundedMask(QWidget *widget, int radius);

// A tool tip that shows the text as it stands, for a text that quotes a name
// (a page, a file, a style): Qt shows a tool tip that looks like markup as
// rich text, so such a text is given escaped, in a paragraph that keeps its
// spaces and lines; any other is given unchanged.
QString plainToolTip(const QString &text);

} // namespace WidgetUtils
