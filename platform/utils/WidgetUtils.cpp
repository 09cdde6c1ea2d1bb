/*
 * Masks widgets, prepares tool tips and commits typed text, each function standing alone.
 */
#include "WidgetUtils.h"

#include <QApplication>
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
    // The mask is computed once from the current size, so it has to be made again after a resize.
    widget->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

namespace {

// The widget lies in the window or in one of the windows it owns.
bool ownedBy(const QWidget *widget, const QWidget *window)
{
    // parentWidget() also leads from a popup or dialog to the widget that owns it, so the walk
    // crosses window borders.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == window)
            return true;
    }
    return false;
}

} // namespace

void applyEditUnderWay(QWidget *window)
{
    QWidget *field = QApplication::focusWidget();
    if (!window || !field || !field->testAttribute(Qt::WA_InputMethodEnabled) || !ownedBy(field, window))
        return;
    // The field must lose the focus first: setting it on a field that has it already would change
    // nothing.
    field->clearFocus();
    field->setFocus(Qt::OtherFocusReason);
}

} // namespace WidgetUtils
