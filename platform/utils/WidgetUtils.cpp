#include "WidgetUtils.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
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

void applyEditUnderWay(QWidget *window)
{
    QWidget *field = window ? window->focusWidget() : nullptr;
    if (!field || !field->hasFocus() ||
        (!qobject_cast<QAbstractSpinBox *>(field) && !qobject_cast<QLineEdit *>(field)))
        return;
    field->clearFocus();
    field->setFocus(Qt::OtherFocusReason);
}

} // namespace WidgetUtils
