#include "DrawUtils.h"

#include <QColor>
#include <QWidget>

namespace {

struct NotificationColors
{
    QColor text;
    QColor background;
};

// The usual notification palette (information, success, warning, danger).
NotificationColors notificationColors(int kind)
{
    switch (kind) {
    case 1:
        return {QColor(0x15, 0x57, 0x24), QColor(0xd4, 0xed, 0xda)};
    case 2:
        return {QColor(0x85, 0x64, 0x04), QColor(0xff, 0xf3, 0xcd)};
    case 3:
        return {QColor(0x72, 0x1c, 0x24), QColor(0xf8, 0xd7, 0xda)};
    default:
        return {QColor(0x0c, 0x54, 0x60), QColor(0xd1, 0xec, 0xf1)};
    }
}

} // namespace

namespace DrawUtils {

void setWidgetTextBold(QWidget *widget, bool bold)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void setWidgetTextPixelSize(QWidget *widget, int pixelSize)
{
    if (!widget || pixelSize <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void setWidgetColorText(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void setWidgetColorBackground(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setBootstrapColor(QWidget *widget, int kind)
{
    const NotificationColors colors = notificationColors(kind);
    setWidgetColorText(widget, colors.text);
    setWidgetColorBackground(widget, colors.background);
}

} // namespace DrawUtils
