/*
 * Turns a ButtonStyle into style sheet text and puts it on the button. Small helpers add a
 * declaration only for a valid colour or a size that is not negative, rule() wraps the
 * declarations of one state in its selector, and styleSheetOf joins the states. The style's own
 * text comes last, so it can override what was built from the members.
 */
#include "Button.h"

#include <QStringList>

namespace {

QString cssColor(const QColor &color)
{
    // Alpha is written as a fraction with three significant digits: red with alpha 128 gives
    // rgba(255,0,0,0.502).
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

void addPixels(QStringList &declarations, const char *property, int pixels)
{
    // Zero is a size of its own and is written; a negative one writes nothing.
    if (pixels >= 0)
        declarations.append(QLatin1String(property) + QStringLiteral(":%1px;").arg(pixels));
}

QString rule(const char *selector, const QStringList &declarations)
{
    // A state with nothing set gives no rule, so the plain look stays in force for it.
    if (declarations.isEmpty())
        return QString();
    return QLatin1String(selector) + QLatin1Char('{') + declarations.join(QString()) + QLatin1Char('}');
}

} // namespace

Button::Button(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
}

Button::Button(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFlat(true);
}

QString Button::styleSheetOf(const ButtonStyle &style)
{
    QStringList plain;
    addColor(plain, "color", style.textColor);
    addColor(plain, "background-color", style.backgroundColor);
    plain.append(style.borderColor.isValid()
                     ? QStringLiteral("border:1px solid %1;").arg(cssColor(style.borderColor))
                     : QStringLiteral("border:none;"));
    // The order counts: "padding" sets all four sides, so the left and right values must follow
    // it. Padding 4 with horizontal padding 10 gives 4 above and below, 10 at the sides.
    addPixels(plain, "padding", style.padding());
    addPixels(plain, "padding-left", style.horizontalPadding);
    addPixels(plain, "padding-right", style.horizontalPadding);
    addPixels(plain, "border-radius", style.borderRadius);
    addPixels(plain, "font-size", style.textPixelSize);
    QStringList hover;
    addColor(hover, "color", style.textHoverColor);
    addColor(hover, "background-color", style.backgroundHoverColor);
    QStringList pressed;
    addColor(pressed, "background-color", style.backgroundPressedColor);
    QStringList checked;
    addColor(checked, "background-color", style.backgroundCheckedColor);
    // Last: a checked button keeps its look under the pointer.
    return rule("QAbstractButton", plain) + rule("QAbstractButton:hover", hover) +
           rule("QAbstractButton:pressed", pressed) + rule("QAbstractButton:checked", checked) +
           style.styleSheet;
}

void Button::applyStyle(const ButtonStyle &style)
{
    mStyle = style;
    setStyleSheet(styleSheetOf(style));
    // Without a picture the button keeps the icon its owner gave it.
    if (!style.pixmap().isNull())
        setIcon(QIcon(style.pixmap()));
    else if (!style.iconPath().isEmpty())
        setIcon(QIcon(style.iconPath()));
}
