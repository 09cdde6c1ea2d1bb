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

// Applies what is being typed into the focused field of the window, or of a
// window it owns (a popup, a tool window), as leaving the field applies it:
// the field loses the focus and gets it back. A field is judged by what it
// holds, typed text, which Qt marks on every widget that takes it (a line
// edit, a spin box, an editable combo box whichever of it holds the focus, a
// text editor), not by its class; nothing else is touched. Nothing when
// none of these windows holds the focus: losing it applied the edit.
void applyEditUnderWay(QWidget *window);

} // namespace WidgetUtils
