#pragma once

#include <QColor>
#include <QString>

// Colours as CSS text, and the colours of notification messages.
namespace ColorUtils {

// "rgba(r,g,b,a)" with a from 0 to 1 in at most three decimals; an invalid
// colour gives the transparent "rgba(0,0,0,0)".
QString colorToCss(const QColor &color);
// Reads "rgba(...)", "rgb(...)", "#rgb", "#rrggbb" or a colour name; an
// invalid colour otherwise.
QColor colorFromCss(const QString &css);

// Notification kinds: 0 primary, 1 information, 2 warning, 3 danger, 4 success.
QColor bootstrapColorText(int kind);
QColor bootstrapColorBackground(int kind);

} // namespace ColorUtils
