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

// Applies what is being typed into the window's focused field, as a change of
// focus applies it: a spin box or a line edit takes its text when it loses the
// focus. The field keeps the focus. Nothing when the window does not hold the
// focus: losing it applied the edit.
void applyEditUnderWay(QWidget *window);

} // namespace WidgetUtils
