#include "Button.h"

#include <QIcon>
#include <QStringList>

namespace {

QString cssColor(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'g', 3));
}

void addColor(QStringList &declarations, const char *property, const QColor &color)
{
    if (color.isValid())
        declarations.append(QLatin1String(property) + QLatin1Char(':') + cssColor(color) + QLatin1Char(';'));
}

QString rule(const char *selector, const QStringList &declarations)
{
    if (declarations.isEmpty())
        return QString();
    return QLatin1String(selector) + QLatin1Char('{') + declarations.join(QString()) + QLatin1Char('}');
}

} // namespace

Button::Button(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
}

void Button::applyStyle(const ButtonStyle &style)
{
    mStyle = style;
    if (!style.pixmap().isNull())
        setIcon(QIcon(style.pixmap()));
    else if (!style.iconPath().isEmpty())
        setIcon(QIcon(style.iconPath()));

    QStringList plain;
    addColor(plain, "color", style.textColor);
    addColor(plain, "background-color", style.backgroundColor);
    plain.append(style.borderColor.isValid()
                     ? QStringLiteral("border:1px solid %1;").arg(cssColor(style.borderColor))
                     : QStringLiteral("border:none;"));
    if (style.padding() >= 0)
        plain.append(QStringLiteral("padding:%1px;").arg(style.padding()));
    QStringList hover;
    addColor(hover, "color", style.textHoverColor);
    addColor(hover, "background-color", style.backgroundHoverColor);
    QStringList pressed;
    addColor(pressed, "background-color", style.backgroundPressedColor);
    setStyleSheet(rule("QPushButton", plain) + rule("QPushButton:hover", hover) +
                  rule("QPushButton:pressed", pressed));
}
